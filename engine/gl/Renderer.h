#pragma once

#include <cstdint>
#include <memory>

namespace engine::gl {

// What the last frame drew, for the frame-time readout and the benchmark.
struct FrameStats {
  int drawCalls = 0;
  int meshInstances = 0;    // in the view, drawn in the main pass
  int triangles = 0;        // of the meshes in the main pass
  int shadowTriangles = 0;  // of the casters drawn into the shadow map
  int particles = 0;
  int trailPoints = 0;
  int debugLines = 0;
  // Fragments that passed the depth test in the main pass (world, sky, transparent, sprites),
  // counted only while CountShadedFragments is on; over the pixels, the overdraw.
  std::uint64_t shadedFragments = 0;
  int shadowMapSize = 0;            // texels a side of the map drawn; 0 without shadows
  int worldWidth = 0, worldHeight = 0;  // pixels the world was drawn at (the render scale)
};

// Draws the render world (RenderWorld's meshes, particles and trails; DebugLines when shown)
// through the main camera, lit and fogged by RenderLook, with soft shadows from a shadow map
// that follows the camera, at the look's shadow-map size and render scale. Each pass draws only
// the instances its view holds, the round meshes at the level of detail their size in it needs,
// and the see-through ones skip the shadow map. It reads render data only, never game objects.
//
// Make it once a GL 3.3 core (or GLES 3.0) context is current on this thread; it compiles its
// shaders and uploads the primitive meshes then, throwing std::runtime_error with the driver's
// log if that fails. The same context must be current for every call and for destruction.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Into the framebuffer bound now, over the viewport (0, 0, width, height) in pixels: clears,
  // draws the world, then the sky where nothing is. With no main camera only the sky is drawn;
  // with no pixels (a minimised window) nothing. Leaves depth testing off and alpha blending
  // on for whatever draws next (the UI). Once warm it allocates nothing.
  void DrawFrame(int width, int height);

  // Makes every GPU object again (programs, meshes, buffers, the shadow map) in the context
  // current now, the old ones forgotten: after a browser restores a lost WebGL context, whose
  // objects went with it. Throws as construction does; the renderer then draws nothing until a
  // later rebuild succeeds. What it shows (debug lines) stays.
  void RebuildGpuResources();

  void SetDebugLinesVisible(bool visible);  // off at first
  // A measuring mode (off at first): each frame waits for the GPU to count its fragments.
  // Desktop GL only, where the occlusion query counts samples; elsewhere the count stays 0.
  void CountShadedFragments(bool on);
  bool DebugLinesVisible() const;
  const FrameStats& LastFrameStats() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
  bool _debugLines = false;
};

}  // namespace engine::gl
