/*
 * Draws one frame of the render world with OpenGL: a shadow map, opaque meshes, sky, transparent
 * meshes, sprites, debug lines and, below full scale, a stretch onto the caller's framebuffer. All
 * GL objects live in one State, which Renderer owns and can throw away and rebuild. PrepareFrame
 * gathers the look, the main camera, the matrices and the culled batches into a FrameView that the
 * passes then read. The passes share GL state as well as the view, several relying on what an
 * earlier one left set, so their order in DrawFrame matters. Everything here needs a current GL
 * context.
 */
#include "engine/gl/Renderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/gl/FrameMatrices.h"
#include "engine/gl/GlApi.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/MeshBatches.h"
#include "engine/gl/PrimitiveGeometry.h"
#include "engine/gl/Shaders.h"
#include "engine/gl/ShadowFit.h"
#include "engine/gl/SpriteBuffer.h"
#include "engine/render/DebugLines.h"
#include "engine/render/RenderLook.h"
#include "engine/render/RenderWorld.h"

namespace engine::gl {
namespace {

// In world units; FitShadow takes it as its last argument.
constexpr float kShadowReach =
    30.f;                      // casters this far beyond the shadowed slice, towards the light
// Sizes the mesh table, and the State constructor casts 0 to 5 back to PrimitiveMesh. A new
// enumerator needs this raised, or DrawMeshes would index past the table.
constexpr int kMeshCount = 6;  // every PrimitiveMesh

// One end of a debug line. The line vertex array reads it by offsetof and sizeof, so members may
// move but their types must match the attribute sizes given there.
struct LineVertex {
  glm::vec3 position;
  glm::vec4 color;
};

// A mesh's vertices and indices, with a vertex array for each pass: each pass's instances
// are in a buffer of their own, and an array that always reads the same one spares the
// driver work when the passes alternate.
struct MeshBuffers {
  // All zero until the State constructor fills them. The coarser levels of meshes that are not
  // round stay zero, since DetailFor gives those meshes level 0.
  GLuint vao = 0, casterVao = 0, vertices = 0, indices = 0;
  GLsizei indexCount = 0;
};
using MeshLevels = std::array<MeshBuffers, kDetailLevels>;  // a mesh at each level of detail

// Uniform locations, looked up once.
struct DepthUniforms {
  GLint lightViewProjection;
};

struct LineUniforms {
  GLint viewProjection;
};

// Filled by position in MeshUniformsOf, so the order of members here and of names there must
// change together. All are GLint, so the compiler would not notice a swap.
struct MeshUniforms {
  GLint eye;
  GLint fogColor;
  GLint fogRange;
  GLint groundAmbient;
  GLint lightColor;
  GLint lightViewProjection;
  GLint shadowSoftness;
  GLint shadowStrength;
  GLint skyAmbient;
  GLint toLight;
  GLint viewProjection;
};

// Also filled by position, where State initialises skyAt.
struct SkyUniforms {
  GLint eye;
  GLint horizon;
  GLint inverseViewProjection;
  GLint top;
};

// Filled by position where State initialises spriteAt.
struct SpriteUniforms {
  GLint eye;
  GLint fogColor;
  GLint fogRange;
  GLint viewProjection;
};

// What every pass of one frame shares. Without a main camera the matrices stay identity and
// the eye at the origin, which the sky alone still draws with.
struct FrameView {
  // A reference, so the settings must outlive the view; a change to them during the frame would
  // show in the passes still to come.
  const RenderLookSettings& look;
  const Camera* camera = nullptr;
  // At a reduced scale this is the scene framebuffer, not the one the caller had bound.
  GLint target = 0;  // the framebuffer the world is drawn into
  int width = 0, height = 0;  // of the world, in pixels
  // Stays 0 when shadows are off or there is no main camera.
  int shadowMapSize = 0;
  glm::mat4 viewProjection{1.f};
  glm::mat4 lightViewProjection{1.f};
  glm::vec3 eye{0.f};
  glm::vec3 toLight{0.f};
  // Start in x, end in y.
  glm::vec2 fogRange{0.f};
  bool shadows = false;
};

// Depth on, blending and scissor off, for the shadow map and the opaque world.
void EnterWorldState() {
  // Has to run before the first clear of the frame: glClear obeys both the scissor and the depth
  // mask, so a leftover scissor or a closed mask would leave old pixels or depth behind. LEQUAL
  // rather than LESS also lets the sky, drawn at the far plane, pass against depth cleared to that
  // same value.
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
}

// The whole target to the sky's horizon colour, depth to the far plane.
void ClearTarget(const FrameView& view) {
  // Set again here because the shadow pass leaves the viewport at the size of its map.
  glViewport(0, 0, view.width, view.height);
  const glm::vec3 horizon = view.look.skyHorizonColor;
  glClearColor(horizon.r, horizon.g, horizon.b, 1.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// What the UI drawn next expects.
void LeaveStateForUi() {
  // Unbinding the array keeps later element buffer bindings from altering one of ours. The rest
  // undoes the passes: clockwise front faces, culling, the closed depth mask, and blending that
  // the upscale turns off.
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CCW);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Acts on the program in use, as glUniform calls do.
void SetVec3(GLint location, glm::vec3 v) { glUniform3f(location, v.x, v.y, v.z); }

// A vertex array over the mesh's buffers, left bound with them, its instance attributes (2-7)
// advancing per instance; where those read from is set at each draw.
GLuint MakeMeshArray(const MeshBuffers& mb) {
  GLuint vao = 0;
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  // glVertexAttribPointer records whichever buffer is bound here at the time, so the vertex buffer
  // has to be bound before attributes 0 and 1 are described.
  glBindBuffer(GL_ARRAY_BUFFER, mb.vertices);
  EnableVertexAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
  EnableVertexAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
  // The element buffer binding belongs to the vertex array, so it must be made while the new array
  // is bound; the draw then needs no index buffer bind of its own.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mb.indices);
  for (GLuint a = 2; a <= 7; ++a) {
    glEnableVertexAttribArray(a);
    // A divisor of 1 steps the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(a, 1);
  }
  return vao;
}

MeshUniforms MeshUniformsOf(const GlProgram& program) {
  // The names follow the member order of MeshUniforms, not any order in the shader.
  return {program.Uniform("uEye"),
          program.Uniform("uFogColor"),
          program.Uniform("uFogRange"),
          program.Uniform("uGroundAmbient"),
          program.Uniform("uLightColor"),
          program.Uniform("uLightViewProjection"),
          program.Uniform("uShadowSoftness"),
          program.Uniform("uShadowStrength"),
          program.Uniform("uSkyAmbient"),
          program.Uniform("uToLight"),
          program.Uniform("uViewProjection")};
}

}  // namespace

// Owns the GL objects and the buffers reused from frame to frame. Members are initialised in
// declaration order, so the programs must stay above the uniform locations that are looked up in
// them.
struct Renderer::State {
  GlProgram mesh{"mesh", shaders::kMeshVertex, shaders::kMeshFragment};
  // The same sources as the mesh program, compiled with one more define, so a change to those
  // shaders reaches both.
  GlProgram blended{"blended mesh", shaders::kMeshVertex, shaders::kMeshFragment,
                    "#define UNSHADOWED\n"};
  GlProgram depth{"shadow depth", shaders::kDepthVertex, shaders::kDepthFragment};
  GlProgram sky{"sky", shaders::kSkyVertex, shaders::kSkyFragment};
  GlProgram sprite{"sprites", shaders::kSpriteVertex, shaders::kSpriteFragment};
  GlProgram line{"debug lines", shaders::kLineVertex, shaders::kLineFragment};
  GlProgram upscale{"upscale", shaders::kUpscaleVertex, shaders::kUpscaleFragment};
  DepthUniforms depthAt{depth.Uniform("uLightViewProjection")};
  LineUniforms lineAt{line.Uniform("uViewProjection")};
  MeshUniforms meshAt = MeshUniformsOf(mesh);
  MeshUniforms blendedAt = MeshUniformsOf(blended);
  SkyUniforms skyAt{sky.Uniform("uEye"), sky.Uniform("uHorizon"),
                    sky.Uniform("uInverseViewProjection"), sky.Uniform("uTop")};
  SpriteUniforms spriteAt{sprite.Uniform("uEye"), sprite.Uniform("uFogColor"),
                          sprite.Uniform("uFogRange"), sprite.Uniform("uViewProjection")};
  // The view's and the shadow map's instances stay in separate buffers because both are uploaded
  // in PrepareFrame, before either is drawn.
  GlStreamBuffer instances{GL_ARRAY_BUFFER};
  GlStreamBuffer casterInstances{GL_ARRAY_BUFFER};
  GlStreamBuffer spriteVertices{GL_ARRAY_BUFFER};
  GlStreamBuffer spriteIndices{GL_ELEMENT_ARRAY_BUFFER};
  GlStreamBuffer lineVertices{GL_ARRAY_BUFFER};
  // Indexed by PrimitiveMesh, then by level of detail.
  std::array<MeshLevels, kMeshCount> meshes{};
  GLuint spriteVao = 0, lineVao = 0, emptyVao = 0;
  GLuint shadowFramebuffer = 0, shadowMap = 0;
  GLuint fragmentQuery = 0;
  // Starts at 0, which no clamped size equals, so the first SizeShadowMap call does allocate.
  int shadowMapSize = 0;  // of the map's storage now
  // The world below full resolution: colour (a texture, to scale up) and depth.
  GLuint sceneFramebuffer = 0, sceneColor = 0, sceneDepth = 0;
  int sceneWidth = 0, sceneHeight = 0;

  // Culled to the camera's frustum, and holding the ground plane too.
  MeshBatches batches;
  MeshBatches casters;  // the shadow map's
  MeshInstance ground;
  SpriteBuffer sprites;
  std::vector<LineVertex> lines;
  // Cleared at the start of each DrawFrame that has a State, then added to by the passes.
  FrameStats stats;
  bool debugLines = false;
  bool countFragments = false;

  State();
  ~State();
  void PointInstances(GLuint buffer, int first) const;
  void DrawMeshes(bool transparent, bool shadowPass);
  void SetMeshUniforms(const MeshUniforms& at, const FrameView& view) const;
  void SizeShadowMap(int size);
  void SizeScene(int width, int height);

  // The frame's passes, in the order DrawFrame runs them.
  FrameView PrepareFrame(int width, int height);
  void DrawShadowMap(const FrameView& view);
  void DrawOpaque(const FrameView& view);
  void DrawSky(const FrameView& view);
  void DrawTransparent(const FrameView& view);
  void DrawSprites(const FrameView& view);
  void DrawDebugLines(const FrameView& view);
  void DrawUpscaled(GLuint target, int width, int height);
};

// Builds every mesh level and creates the other GL objects. Throws if the shadow framebuffer is
// incomplete; the scene framebuffer is only named here and gets its storage when SizeScene first
// runs.
Renderer::State::State() {
  for (int m = 0; m < kMeshCount; ++m)
    for (int detail = 0; detail < kDetailLevels; ++detail) {
      const auto primitive = static_cast<PrimitiveMesh>(m);
      if (detail > 0 && !IsRound(primitive)) break;  // one level is all it has
      const Geometry geometry = BuildGeometry(primitive, detail);
      MeshBuffers& mb = meshes[std::size_t(m)][std::size_t(detail)];
      glGenBuffers(1, &mb.vertices);
      glGenBuffers(1, &mb.indices);
      // The attribute pointers may be set before the buffer has storage, because they record the
      // buffer's name and offsets rather than its contents.
      mb.vao = MakeMeshArray(mb);
      mb.casterVao = MakeMeshArray(mb);  // bound now, with this mesh's buffers
      // Both uploads go to this mesh's buffers because MakeMeshArray returns with its array and
      // the two buffers still bound.
      glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(geometry.vertices.size() * sizeof(MeshVertex)),
                   geometry.vertices.data(), GL_STATIC_DRAW);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                   GLsizeiptr(geometry.indices.size() * sizeof(std::uint16_t)),
                   geometry.indices.data(), GL_STATIC_DRAW);
      mb.indexCount = GLsizei(geometry.indices.size());
    }

  glGenVertexArrays(1, &spriteVao);
  glBindVertexArray(spriteVao);
  // The stream buffers' ids are recorded in the array once, here, so later uploads must keep
  // filling those same buffers.
  glBindBuffer(GL_ARRAY_BUFFER, spriteVertices.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, spriteIndices.Id());
  EnableVertexAttribute(0, 3, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, position));
  EnableVertexAttribute(1, 2, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, uv));
  EnableVertexAttribute(2, 4, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, color));

  glGenVertexArrays(1, &lineVao);
  glBindVertexArray(lineVao);
  glBindBuffer(GL_ARRAY_BUFFER, lineVertices.Id());
  EnableVertexAttribute(0, 3, GL_FLOAT, sizeof(LineVertex), offsetof(LineVertex, position));
  EnableVertexAttribute(1, 4, GL_FLOAT, sizeof(LineVertex), offsetof(LineVertex, color));

  // Used by the full-screen draws, which read no attributes; a core profile context still demands
  // a bound vertex array to draw.
  glGenVertexArrays(1, &emptyVao);
  glBindVertexArray(0);
  glGenQueries(1, &fragmentQuery);

  glGenTextures(1, &shadowMap);
  SizeShadowMap(RenderLook::Get().shadowMapSize);
  // Bound again because SizeShadowMap leaves no texture bound. The sampling settings belong to the
  // texture, so they survive later changes of its size.
  glBindTexture(GL_TEXTURE_2D, shadowMap);
  SetLinearClampedSampling();
  // Makes a shadow sampler return the result of comparing a reference depth with the stored one, 1
  // where the reference is no farther, instead of the depth itself.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &shadowFramebuffer);
  // Remembered so the caller's framebuffer is bound again afterwards, which happens before the
  // status is tested and so also when this throws.
  GLint previous = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
  // There is only a depth attachment, so colour drawing and reading are switched off; desktop GL
  // 3.3 may otherwise call the framebuffer incomplete.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
  if (status != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("Renderer:: the shadow map framebuffer is incomplete (status " +
                             std::to_string(status) + ")");

  // No attachments yet: a frame at full scale never needs this storage.
  glGenFramebuffers(1, &sceneFramebuffer);
  glGenTextures(1, &sceneColor);
  glBindTexture(GL_TEXTURE_2D, sceneColor);
  SetLinearClampedSampling();
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenRenderbuffers(1, &sceneDepth);

  // glUniform1i writes to the program in use, so each program is bound before its sampler is
  // pointed at texture unit 0. The value stays with the program, and the draws need only bind the
  // texture to that unit.
  glUseProgram(mesh.Id());
  glUniform1i(mesh.Uniform("uShadowMap"), 0);
  glUseProgram(upscale.Id());
  glUniform1i(upscale.Uniform("uScene"), 0);
  glUseProgram(0);
}

Renderer::State::~State() {
  for (const MeshLevels& levels : meshes)
    for (const MeshBuffers& mb : levels) {  // names never made are 0, which GL ignores
      glDeleteVertexArrays(1, &mb.vao);
      glDeleteVertexArrays(1, &mb.casterVao);
      glDeleteBuffers(1, &mb.vertices);
      glDeleteBuffers(1, &mb.indices);
    }
  glDeleteVertexArrays(1, &spriteVao);
  glDeleteVertexArrays(1, &lineVao);
  glDeleteVertexArrays(1, &emptyVao);
  glDeleteFramebuffers(1, &shadowFramebuffer);
  glDeleteTextures(1, &shadowMap);
  glDeleteQueries(1, &fragmentQuery);
  glDeleteFramebuffers(1, &sceneFramebuffer);
  glDeleteTextures(1, &sceneColor);
  glDeleteRenderbuffers(1, &sceneDepth);
}

// The look's size, kept to what the map takes (content checks it; a bare look may not).
void Renderer::State::SizeShadowMap(int size) {
  // Rounds down to a power of two, then clamps: 3000 becomes 2048, 10000 becomes 8192 and then
  // 4096, and 0 or a negative size becomes 1 and then 256. The inner max keeps a negative from
  // turning into a huge unsigned value.
  size = std::clamp(int(std::bit_floor(unsigned(std::max(size, 1)))), 256, 4096);
  if (size == shadowMapSize) return;
  glBindTexture(GL_TEXTURE_2D, shadowMap);
  // New storage under the same texture name, so the framebuffer's attachment stays valid. The old
  // contents are lost, which does no harm as the map is drawn afresh in each frame that uses it.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glBindTexture(GL_TEXTURE_2D, 0);
  shadowMapSize = size;
}

// Storage for the world at a reduced scale, bound for drawing; grown or shrunk only when the
// size changes.
void Renderer::State::SizeScene(int width, int height) {
  // Bound before the early return, because PrepareFrame reads the bound framebuffer as the frame's
  // target even when the size has not changed.
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer);
  if (width == sceneWidth && height == sceneHeight) return;
  glBindTexture(GL_TEXTURE_2D, sceneColor);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("Renderer:: the scaled world's framebuffer is incomplete (status " +
                             std::to_string(status) + ")");
  // Recorded only after the framebuffer proves complete, so a failed attempt does not pass for a
  // finished one and the next call tries again.
  sceneWidth = width;
  sceneHeight = height;
}

// Instance attributes 2-7 of the bound mesh array, from instance `first` on (GL 3.3 has no
// base instance, so the pointers move instead).
void Renderer::State::PointInstances(GLuint buffer, int first) const {
  // With tightly packed glm types an instance is 96 bytes, so for `first` 3 the base is 288: the
  // matrix columns start at 288, 304, 320 and 336, the colour at 352 and the emission at 368.
  const std::size_t base = std::size_t(first) * sizeof(MeshInstance);
  // The pointer calls below take their buffer from this binding. They also write into the bound
  // vertex array, so the caller must bind the mesh's array first.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  for (GLuint column = 0; column < 4; ++column)
    glVertexAttribPointer(
        2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
        BufferOffset(base + offsetof(MeshInstance, model) + column * sizeof(glm::vec4)));
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                        BufferOffset(base + offsetof(MeshInstance, color)));
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                        BufferOffset(base + offsetof(MeshInstance, emission)));
}

// Draws the batches of one kind in the order Build left them, which is what keeps transparent ones
// back to front. The caller sets the program, its uniforms and the blend, depth and cull state
// first.
void Renderer::State::DrawMeshes(bool transparent, bool shadowPass) {
  const MeshBatches& drawn = shadowPass ? casters : batches;
  const GLuint buffer = shadowPass ? casterInstances.Id() : instances.Id();
  for (const MeshBatch& batch : drawn.Batches()) {
    if (batch.transparent != transparent || (shadowPass && !batch.castsShadow)) continue;
    const MeshBuffers& mb = meshes[std::size_t(batch.mesh)][std::size_t(batch.detail)];
    // Must come before PointInstances, which changes whichever array is bound.
    glBindVertexArray(shadowPass ? mb.casterVao : mb.vao);
    PointInstances(buffer, batch.first);
    // Unsigned short matches the 16-bit indices of Geometry. The null pointer means offset 0 in
    // the element buffer held by the array.
    glDrawElementsInstanced(GL_TRIANGLES, mb.indexCount, GL_UNSIGNED_SHORT, nullptr, batch.count);
    ++stats.drawCalls;
    // A box has 36 indices, so 12 triangles, and a batch of 5 boxes adds 60.
    const int triangles = mb.indexCount / 3 * batch.count;
    if (shadowPass) {
      stats.shadowTriangles += triangles;
    } else {
      // Counted for the view's passes alone, so a mesh that also casts a shadow is not counted
      // twice. Draw calls are counted for both.
      stats.meshInstances += batch.count;
      stats.triangles += triangles;
    }
  }
}

// What the lit mesh programs share: the light, the ambient, the fog and the shadow.
void Renderer::State::SetMeshUniforms(const MeshUniforms& at, const FrameView& view) const {
  // The program that `at` was looked up in must already be in use.
  const RenderLookSettings& look = view.look;
  glUniformMatrix4fv(at.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniformMatrix4fv(at.lightViewProjection, 1, GL_FALSE, glm::value_ptr(view.lightViewProjection));
  SetVec3(at.toLight, view.toLight);
  SetVec3(at.lightColor, look.lightColor * look.lightIntensity);
  SetVec3(at.skyAmbient, look.skyAmbient);
  SetVec3(at.groundAmbient, look.groundAmbient);
  SetVec3(at.eye, view.eye);
  SetVec3(at.fogColor, look.fogColor);
  glUniform2f(at.fogRange, view.fogRange.x, view.fogRange.y);
  // With shadows off the map is not redrawn and may hold an older frame, so a strength of 0 is
  // passed along with it.
  glUniform1f(at.shadowStrength, view.shadows ? look.shadowStrength : 0.f);
  glUniform1f(at.shadowSoftness, look.shadowSoftness);
}

// The instances are uploaded and the shadow fitted here, before any pass, so every pass reads
// the same batches.
FrameView Renderer::State::PrepareFrame(int width, int height) {
  const RenderLookSettings& look = RenderLook::Get();
  // The fog's end is held past its start, so the range does not collapse: start 50 and end 50 give
  // 50 and 50.001. `lightDirection` points the way the light travels, hence the minus sign, and
  // must not be zero or normalising it fails.
  FrameView view{.look = look,
                 .camera = Camera::Main(),
                 .width = width,
                 .height = height,
                 .toLight = -glm::normalize(look.lightDirection),
                 .fogRange = glm::vec2(look.fogStart, std::max(look.fogEnd, look.fogStart + 1e-3f)),
                 .shadows = look.shadowStrength > 0.f};
  // Read after DrawFrame has bound the scene framebuffer, if there is one, so DrawShadowMap can
  // return to the right target.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &view.target);
  // `shadows` may still be true in the view returned here, which is why DrawFrame tests the camera
  // as well before the shadow pass.
  if (!view.camera) return view;
  if (view.shadows) {
    // Sized before the fit and the casters' Build below, as both work with the size really
    // allocated rather than the one the look asks for.
    SizeShadowMap(look.shadowMapSize);
    view.shadowMapSize = shadowMapSize;
  }
  const Camera& camera = *view.camera;
  // DrawFrame has turned away heights of zero or less, so this division is sound.
  const float aspect = float(width) / float(height);
  view.viewProjection = ProjectionMatrix(camera, width, height) * ViewMatrix(camera);
  view.eye = camera.transform().Position();
  // The ground: a plane under the camera reaching past the far plane (the fog hides its edge),
  // moved in whole steps so its shading does not swim.
  std::span<const MeshInstance> groundSpan;
  if (look.groundVisible) {
    // The plane mesh is 10 units wide, hence the division by 10 below: a far plane at 100 gives a
    // reach of 200, a scale of 20 and a ground 200 units across.
    const float reach = camera.FarClipPlane() * 2.f;
    // Snaps to multiples of 10 on x and z: a camera at x 34 puts the centre at 30, and one at 37
    // puts it at 40. The height comes from the look alone.
    const glm::vec3 centre(std::round(view.eye.x / 10.f) * 10.f, look.groundHeight,
                           std::round(view.eye.z / 10.f) * 10.f);
    ground.model = glm::scale(glm::translate(glm::mat4(1.f), centre),
                              glm::vec3(reach / 10.f, 1.f, reach / 10.f));
    // Alpha 1, in keeping with the extra planes being drawn among the opaque batches.
    ground.color = glm::vec4(look.groundColor, 1.f);
    ground.emission = glm::vec4(0.f);
    groundSpan = std::span<const MeshInstance>(&ground, 1);
  }
  // `height` is that of the picture really drawn, so a reduced render scale also picks coarser
  // round meshes. An empty ground span adds nothing.
  batches.Build(RenderWorld::MeshRenderers(),
                {.eye = view.eye, .viewProjection = view.viewProjection, .height = float(height)},
                groundSpan);
  instances.Upload(batches.Instances().data(), batches.Instances().size_bytes());
  // Shadows cover the view from the near plane to this distance; a look asking for more than the
  // camera sees is cut to the far plane.
  const float shadowFar = std::min(look.shadowDistance, camera.FarClipPlane());
  view.lightViewProjection = FitShadow(ViewSlice(camera, aspect, camera.NearClipPlane(), shadowFar),
                                       look.lightDirection, shadowMapSize, kShadowReach);
  if (view.shadows) {
    // Culled by the light's matrix, not the camera's, so a caster outside the picture can still
    // throw a shadow into it. Detail is chosen by size in shadow map texels, and no ground is
    // passed, so it casts nothing.
    casters.Build(RenderWorld::MeshRenderers(), {.eye = view.eye,
                                                 .viewProjection = view.lightViewProjection,
                                                 .height = float(shadowMapSize),
                                                 .castersOnly = true});
    casterInstances.Upload(casters.Instances().data(), casters.Instances().size_bytes());
  }
  return view;
}

// The shadow map: opaque casters only.
void Renderer::State::DrawShadowMap(const FrameView& view) {
  // Relies on EnterWorldState for the depth test and the open depth mask, without which the clear
  // would do nothing.
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
  glViewport(0, 0, view.shadowMapSize, view.shadowMapSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  // With culling off both faces write depth, so a flat plane or quad casts a shadow whichever side
  // faces the light.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes stored depths away from the light, by an amount that grows with the surface's slope
  // plus a constant, so lit surfaces do not shadow themselves through rounding. Larger values
  // loosen shadows from the feet of their casters.
  glPolygonOffset(2.f, 4.f);
  glUseProgram(depth.Id());
  glUniformMatrix4fv(depthAt.lightViewProjection, 1, GL_FALSE,
                     glm::value_ptr(view.lightViewProjection));
  DrawMeshes(false, true);
  glDisable(GL_POLYGON_OFFSET_FILL);
  // The viewport still has the map's size here; ClearTarget puts it right.
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(view.target));
}

void Renderer::State::DrawOpaque(const FrameView& view) {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Stays in force for DrawTransparent, which turns culling back on without naming a winding.
  // Counter-clockwise here would show the insides of the meshes.
  glFrontFace(GL_CW);  // the camera's view mirrors handedness (see Camera::ViewMatrix)

  glUseProgram(mesh.Id());
  SetMeshUniforms(meshAt, view);
  glActiveTexture(GL_TEXTURE0);
  // On unit 0, where the constructor pointed uShadowMap.
  glBindTexture(GL_TEXTURE_2D, shadowMap);
  DrawMeshes(false, false);
  glBindTexture(GL_TEXTURE_2D, 0);
}

// The sky, on the far plane after the opaque world, so only the pixels nothing covers pay for
// it.
void Renderer::State::DrawSky(const FrameView& view) {
  glEnable(GL_DEPTH_TEST);
  // The sky is tested against depth but writes none; the mask stays closed for the transparent
  // passes.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glUseProgram(sky.Id());
  SetVec3(skyAt.top, view.look.skyTopColor);
  SetVec3(skyAt.horizon, view.look.skyHorizonColor);
  // Without a camera this is the inverse of the identity, so the sky can still be drawn.
  const glm::mat4 inverseViewProjection = glm::inverse(view.viewProjection);
  glUniformMatrix4fv(skyAt.inverseViewProjection, 1, GL_FALSE,
                     glm::value_ptr(inverseViewProjection));
  SetVec3(skyAt.eye, view.eye);
  glBindVertexArray(emptyVao);
  // Three vertices with no attributes: the vertex shader has to make the positions itself.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
}

// Transparent meshes blend and leave depth unwritten; lit as the opaque are, without the
// shadow map's taps.
void Renderer::State::DrawTransparent(const FrameView& view) {
  // The sky turned culling off. The depth test it left on keeps opaque meshes in front of
  // transparent ones behind them.
  glEnable(GL_CULL_FACE);
  glUseProgram(blended.Id());
  SetMeshUniforms(blendedAt, view);
  glEnable(GL_BLEND);
  // Alpha has factors of its own so an opaque target stays opaque: drawing alpha 0.5 over 1 gives
  // 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  DrawMeshes(true, false);
}

// Particles and trails, facing the camera, in one draw.
void Renderer::State::DrawSprites(const FrameView& view) {
  // Reads the camera without a check, so it may run only when the view has one. Blending, the
  // depth test and the closed depth mask carry over from DrawTransparent.
  const Transform& cameraTransform = view.camera->transform();
  const Facing facing{view.eye, cameraTransform.Right(), cameraTransform.Up()};
  sprites.Clear();
  for (const ParticleSystem* system : RenderWorld::ParticleSystems()) {
    sprites.AddParticles(*system, facing);
    stats.particles += system->ParticleCount();
  }
  const float now = Time::GameTime();
  for (const TrailRenderer* trail : RenderWorld::Trails()) {
    sprites.AddTrail(*trail, trail->transform().Position(), now, facing);
    stats.trailPoints += trail->PositionCount();
  }
  // The counts above are already added, so a frame can report particles or trail points without a
  // sprite draw.
  if (sprites.Indices().empty()) return;
  glDisable(GL_CULL_FACE);
  glUseProgram(sprite.Id());
  glUniformMatrix4fv(spriteAt.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  SetVec3(spriteAt.eye, view.eye);
  SetVec3(spriteAt.fogColor, view.look.fogColor);
  glUniform2f(spriteAt.fogRange, view.fogRange.x, view.fogRange.y);
  // Bound ahead of the uploads because an element buffer binding is stored in the current vertex
  // array; bound later, the index buffer could end up in some other array.
  glBindVertexArray(spriteVao);
  spriteVertices.Upload(sprites.Vertices().data(), sprites.Vertices().size_bytes());
  spriteIndices.Upload(sprites.Indices().data(), sprites.Indices().size_bytes());
  // Sprite indices are 32-bit, unlike the meshes' 16-bit ones.
  glDrawElements(GL_TRIANGLES, GLsizei(sprites.Indices().size()), GL_UNSIGNED_INT, nullptr);
  ++stats.drawCalls;
}

// Debug lines over everything, so they show through walls.
void Renderer::State::DrawDebugLines(const FrameView& view) {
  // Each segment becomes two vertices of one colour, so 3 segments make 6 vertices, drawn as
  // separate pairs by GL_LINES. Clearing keeps the vector's capacity for the next frame.
  lines.clear();
  for (const DebugLines::Line& segment : DebugLines::Lines()) {
    lines.push_back({segment.from, segment.color});
    lines.push_back({segment.to, segment.color});
  }
  glDisable(GL_DEPTH_TEST);
  glUseProgram(line.Id());
  glUniformMatrix4fv(lineAt.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glBindVertexArray(lineVao);
  lineVertices.Upload(lines.data(), lines.size() * sizeof(LineVertex));
  glDrawArrays(GL_LINES, 0, GLsizei(lines.size()));
  ++stats.drawCalls;
  stats.debugLines = int(DebugLines::Lines().size());
}

// The world drawn smaller onto the whole of `target`.
void Renderer::State::DrawUpscaled(GLuint target, int width, int height) {
  // Culling, blending and the depth test all go off so the picture replaces what `target` held,
  // whatever its alpha or depth. The scene texture's linear sampling smooths the enlargement.
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glUseProgram(upscale.Id());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, sceneColor);
  glBindVertexArray(emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindTexture(GL_TEXTURE_2D, 0);
  ++stats.drawCalls;
}

Renderer::Renderer() : _state(std::make_unique<State>()) {}
Renderer::~Renderer() = default;

void Renderer::RebuildGpuResources() {
  // Both switches are read before the reset, since countFragments lives in the State about to be
  // destroyed.
  const bool debugLines = _debugLines;
  const bool countFragments = _state && _state->countFragments;
  // The old names go first: a context made anew may hand the same names out again.
  _state.reset();
  // If this throws, `_state` stays null and the other methods cope: DrawFrame returns at once and
  // LastFrameStats gives zeros. The debug line switch survives in `_debugLines`.
  _state = std::make_unique<State>();
  _state->debugLines = debugLines;
  _state->countFragments = countFragments;
}

void Renderer::SetDebugLinesVisible(bool visible) {
  // Kept in the renderer as well as in the State, so the choice outlasts a State that is missing
  // or rebuilt.
  _debugLines = visible;
  if (_state) _state->debugLines = visible;
}
void Renderer::CountShadedFragments(bool on) {
  // Stays off where the context is not desktop GL, and without a State the request is dropped.
  if (_state) _state->countFragments = on && IsDesktopGl();
}
bool Renderer::DebugLinesVisible() const { return _debugLines; }
const FrameStats& Renderer::LastFrameStats() const {
  // Static, so the reference returned without a State stays valid. Otherwise the reference points
  // into the State: the next DrawFrame overwrites it and RebuildGpuResources leaves it dangling,
  // so copy what must be kept.
  static const FrameStats kNone;
  return _state ? _state->stats : kNone;
}

void Renderer::DrawFrame(int width, int height) {
  if (!_state) return;  // its objects could not be made again
  State& s = *_state;
  // Cleared before the size test, so a minimised window reports zeros rather than the last visible
  // frame.
  s.stats = {};
  if (width <= 0 || height <= 0) return;  // a minimised window: nothing to draw into
  GLint target = 0;
  // Read before SizeScene binds its own framebuffer; DrawUpscaled needs the caller's at the end.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  // A scale below 0.5 is raised to 0.5, and one above 1 draws at full size. At 0.75 a 1280 by 720
  // frame draws its world at 960 by 540; each side is rounded and kept to at least 1 pixel.
  const float scale = std::clamp(RenderLook::Get().renderScale, 0.5f, 1.f);
  const bool scaled = scale < 1.f;
  if (scaled)
    s.SizeScene(std::max(1, int(std::lround(float(width) * scale))),
                std::max(1, int(std::lround(float(height) * scale))));
  const FrameView view = scaled ? s.PrepareFrame(s.sceneWidth, s.sceneHeight)
                                : s.PrepareFrame(width, height);
  s.stats.shadowMapSize = view.camera ? view.shadowMapSize : 0;
  s.stats.worldWidth = view.width;
  s.stats.worldHeight = view.height;
  EnterWorldState();
  // Ahead of ClearTarget, as it rebinds the framebuffer and changes the viewport.
  if (view.camera && view.shadows) s.DrawShadowMap(view);
  ClearTarget(view);
#ifndef __EMSCRIPTEN__  // WebGL has no sample-counting query
  // Opened after the shadow pass and closed before the debug lines and the upscale, so it counts
  // just the samples of the world, sky and sprites that pass the depth test, overdraw included.
  if (s.countFragments) glBeginQuery(GL_SAMPLES_PASSED, s.fragmentQuery);
#endif
  if (view.camera) s.DrawOpaque(view);
  s.DrawSky(view);
  if (view.camera) {
    s.DrawTransparent(view);
    s.DrawSprites(view);
  }
#ifndef __EMSCRIPTEN__
  if (s.countFragments) {
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint64 samples = 0;
    // Asking for the result straight away makes the CPU wait for the GPU to finish these passes,
    // so counting slows the frame it measures.
    glGetQueryObjectui64v(s.fragmentQuery, GL_QUERY_RESULT, &samples);
    s.stats.shadedFragments = samples;
  }
#endif
  // Drawn before the upscale, so at a reduced scale the lines are enlarged with the world.
  if (view.camera && s.debugLines && !DebugLines::Lines().empty()) s.DrawDebugLines(view);
  if (scaled) s.DrawUpscaled(GLuint(target), width, height);
  LeaveStateForUi();
}

}  // namespace engine::gl
