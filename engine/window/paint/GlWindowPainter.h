#pragma once

#include "engine/gl/Renderer.h"
#include "engine/ui/draw/gl/ImGuiLayer.h"
#include "engine/window/WindowPainter.h"

namespace engine {

// Paints the window with the render world's renderer and the ImGui overlay (world labels, the
// UI canvases, the debug options panel). Make it while the window's context is current.
class GlWindowPainter final : public WindowPainter {
 public:
  explicit GlWindowPainter(const ImGuiLayerOptions& overlay);

  void PaintWorld(int width, int height, bool splash) override;
  void PaintOverlay(int width, int height, float deltaTime, bool splash,
                    std::string_view title) override;

  void OverlayPointerMoved(glm::vec2 position) override;
  void OverlayPointerButton(bool down) override;
  bool OverlayWantsPointer() const override;
  void ToggleDebugPanel() override;
  void RebuildGpuResources() override;

  gl::Renderer& Renderer() { return _renderer; }
  UiOverlay& Overlay() { return _overlay.Overlay(); }

 private:
  gl::Renderer _renderer;
  ImGuiLayer _overlay;  // after the renderer: made after it, gone before it
};

}  // namespace engine
