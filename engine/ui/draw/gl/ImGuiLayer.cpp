/*
 * Feeds the overlay's draw data to ImGui's OpenGL3 backend. The backend keeps its state in the
 * overlay's context, so that context is selected before each group of backend calls, and the
 * backend's new frame comes before the overlay opens its own.
 */
#include "engine/ui/draw/gl/ImGuiLayer.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <stdexcept>

namespace engine {

ImGuiLayer::ImGuiLayer(const ImGuiLayerOptions& options)
    : _overlay({.fonts = options.fonts, .debugPanelOpen = options.debugPanelOpen}) {
  ImGui::SetCurrentContext(_overlay.Context());
  if (!ImGui_ImplOpenGL3_Init(options.glslVersion))
    throw std::runtime_error(std::string("ImGuiLayer:: the OpenGL3 backend refused GLSL '") +
                             options.glslVersion + "'; is a GL 3.3 core context current?");
}

ImGuiLayer::~ImGuiLayer() {
  // Shutdown belongs in this body: _overlay is destroyed after it and takes the context along.
  ImGui::SetCurrentContext(_overlay.Context());
  ImGui_ImplOpenGL3_Shutdown();
}

void ImGuiLayer::Frame(int width, int height, float deltaTime) {
  ImGui::SetCurrentContext(_overlay.Context());
  ImGui_ImplOpenGL3_NewFrame();
  ImDrawData& data = _overlay.Draw(width, height, deltaTime);
  ImGui_ImplOpenGL3_RenderDrawData(&data);
}

void ImGuiLayer::SplashFrame(int width, int height, std::string_view title, float deltaTime) {
  ImGui::SetCurrentContext(_overlay.Context());
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplOpenGL3_RenderDrawData(&_overlay.DrawSplash(width, height, deltaTime, title));
}

}  // namespace engine
