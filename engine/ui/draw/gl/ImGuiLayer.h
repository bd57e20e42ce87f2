#pragma once

#include <optional>
#include <string_view>

#include "engine/gl/ImGuiRenderer.h"
#include "engine/ui/draw/UiOverlay.h"

namespace engine {

struct ImGuiLayerOptions {
  UiFontFiles fonts;
  bool debugPanelOpen = false;  // --debug-ui
};

// The overlay (world labels, UI canvases, debug options panel) drawn with the GL renderer's
// ImGui drawer over whatever the framebuffer holds. Construct once with a GL 3.3 core or GLES 3
// context current and destroy it with that context still current. No SDL here: the window forwards
// the pointer and F1.
class ImGuiLayer {
 public:
  explicit ImGuiLayer(const ImGuiLayerOptions& options = {});
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  // The pointer in window pixels, origin top-left, as the window gets it.
  void OnPointerMoved(float x, float y) { _overlay.OnPointerMoved(x, y); }
  void OnPointerButton(bool down) { _overlay.OnPointerButton(down); }
  // True while the pointer is over the open debug panel: keep that press from the game.
  bool WantsPointer() const { return _overlay.WantsPointer(); }

  void ToggleDebugPanel() { _overlay.Panel().Toggle(); }
  void SetDebugPanelOpen(bool open) { _overlay.Panel().SetOpen(open); }
  bool DebugPanelOpen() const { return _overlay.Panel().IsOpen(); }

  // Draws one frame of the overlay: after the 3D renderer, before the swap or a screenshot.
  // `width`/`height`: the drawable in framebuffer pixels; `deltaTime`: seconds. Blending is on,
  // depth and scissor tests off afterwards.
  void Frame(int width, int height, float deltaTime);
  // The start-up splash, drawn instead of Frame while the application shows its splash.
  void SplashFrame(int width, int height, std::string_view title, float deltaTime = 1.f / 60.f);

  // Makes the drawer's GPU objects (its program, buffers and the font atlas' texture) again in
  // the context current now, after a browser restored a lost WebGL context. Throws as
  // construction does; nothing is drawn until a later rebuild succeeds.
  void RebuildGpuResources();

  UiOverlay& Overlay() { return _overlay; }

 private:
  UiOverlay _overlay;
  std::optional<gl::ImGuiRenderer> _renderer;  // after the overlay: made from its io and fonts
};

}  // namespace engine
