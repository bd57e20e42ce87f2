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
      _renderer(IoOf(_overlay)) {}

ImGuiLayer::~ImGuiLayer() = default;

void ImGuiLayer::Frame(int width, int height, float deltaTime) {
  _renderer.Draw(_overlay.Draw(width, height, deltaTime));
}

void ImGuiLayer::SplashFrame(int width, int height, std::string_view title, float deltaTime) {
  _renderer.Draw(_overlay.DrawSplash(width, height, deltaTime, title));
}

}  // namespace engine
