/*
 * Joins the overlay, which produces draw data, to the GL renderer that draws it, both using the
 * overlay's own ImGui context.
 */
#include "engine/ui/draw/gl/ImGuiLayer.h"

#include <imgui.h>

namespace engine {
namespace {

ImGuiIO& IoOf(UiOverlay& overlay) {
  ImGui::SetCurrentContext(overlay.Context());
  return ImGui::GetIO();
}

}  // namespace

ImGuiLayer::ImGuiLayer(const ImGuiLayerOptions& options)
    : _overlay({.fonts = options.fonts, .debugPanelOpen = options.debugPanelOpen}),
      _renderer(std::in_place, IoOf(_overlay)) {}

ImGuiLayer::~ImGuiLayer() = default;

void ImGuiLayer::Frame(int width, int height, float deltaTime) {
  const ImDrawData& data = _overlay.Draw(width, height, deltaTime);
  // The renderer is empty after a rebuild that threw; the overlay still runs its frame then, only
  // the drawing is left out.
  if (_renderer) _renderer->Draw(data);
}

void ImGuiLayer::SplashFrame(int width, int height, std::string_view title, float deltaTime) {
  const ImDrawData& data = _overlay.DrawSplash(width, height, deltaTime, title);
  if (_renderer) _renderer->Draw(data);
}

void ImGuiLayer::RebuildGpuResources() {
  _renderer.reset();  // the old names first, as a context made anew may reuse them
  // Built from the same io, so the fonts and the panel's state outlive the lost GL context.
  _renderer.emplace(IoOf(_overlay));
}

}  // namespace engine
