/*
 * Draws a window frame in two layers by passing each call on to the renderer for the world and to
 * the ImGui layer for the overlay and its pointer input.
 */
#include "engine/window/paint/GlWindowPainter.h"

#include "engine/gl/GlApi.h"

namespace engine {

GlWindowPainter::GlWindowPainter(const ImGuiLayerOptions& overlay) : _overlay(overlay) {}

void GlWindowPainter::PaintWorld(int width, int height, bool splash) {
  if (!splash) return _renderer.DrawFrame(width, height);
  // The splash covers the window: nothing of the world under it.
  glViewport(0, 0, width, height);
  glClearColor(0.f, 0.f, 0.f, 1.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlWindowPainter::PaintOverlay(int width, int height, float deltaTime, bool splash,
                                   std::string_view title) {
  // The splash replaces the overlay's normal frame, just as PaintWorld leaves out the world.
  if (splash) return _overlay.SplashFrame(width, height, title, deltaTime);
  _overlay.Frame(width, height, deltaTime);
}

void GlWindowPainter::OverlayPointerMoved(glm::vec2 position) {
  _overlay.OnPointerMoved(position.x, position.y);
}
void GlWindowPainter::OverlayPointerButton(bool down) { _overlay.OnPointerButton(down); }
bool GlWindowPainter::OverlayWantsPointer() const { return _overlay.WantsPointer(); }
void GlWindowPainter::ToggleDebugPanel() { _overlay.ToggleDebugPanel(); }

void GlWindowPainter::RebuildGpuResources() {
  // Same order as construction. If the renderer throws, the overlay is not rebuilt and the caller
  // gets the exception.
  _renderer.RebuildGpuResources();
  _overlay.RebuildGpuResources();
}

}  // namespace engine
