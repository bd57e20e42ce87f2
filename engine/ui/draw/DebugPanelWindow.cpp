/*
 * Draws the registered debug options as buttons under a frame-time readout. AddFrame fills a fixed
 * ring of frame times that the average, the worst value and the plot read; Draw refreshes the
 * category list when the registry's signature differs, lays out the buttons and records their
 * rectangles. A pressed option runs only after the layout loops have finished.
 */
#include "engine/ui/draw/DebugPanelWindow.h"

#include <imgui.h>

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/debug/DebugPanel.h"

namespace engine {
namespace {

// Changes whenever a container comes or goes (containers' lists never change afterwards).
std::size_t RegistrySignature() {
  // Mixes container addresses and option counts, so the result also depends on container order;
  // unsigned overflow simply wraps.
  std::size_t signature = DebugPanel::Containers().size();
  for (const auto& container : DebugPanel::Containers())
    signature = signature * 31 + reinterpret_cast<std::size_t>(container.get()) +
                container->Options().size();
  return signature;
}

// Takes the option by value, so its function and names stay valid even if the call removes it from
// the registry.
void CallOption(DebugOption option) {
  try {
    option.call();
  } catch (const std::exception& error) {
    // The panel is the boundary here: an escaping exception would leave ImGui mid-frame.
    Log::Error("DebugPanelWindow:: option '" + option.category + "/" + option.name +
               "' failed: " + error.what());
  }
}

}  // namespace

void DebugPanelWindow::AddFrame(float deltaTime) {
  _frames[_next] = deltaTime;
  // Slot 119 is followed by slot 0, which overwrites the oldest time.
  _next = (_next + 1) % kFrameHistory;
  _frameCount = std::min(_frameCount + 1, kFrameHistory);
}

float DebugPanelWindow::AverageFrameSeconds() const {
  if (_frameCount == 0) return 0.f;
  float sum = 0.f;
  // Until the ring is full, exactly the first _frameCount slots are filled; afterwards all are.
  // Order doesn't matter for a sum.
  for (std::size_t i = 0; i < _frameCount; ++i) sum += _frames[i];
  return sum / static_cast<float>(_frameCount);
}

float DebugPanelWindow::WorstFrameSeconds() const {
  float worst = 0.f;
  for (std::size_t i = 0; i < _frameCount; ++i) worst = std::max(worst, _frames[i]);
  return worst;
}

void DebugPanelWindow::RefreshCategories() {
  const std::size_t signature = RegistrySignature();
  if (signature == _registrySignature) return;
  _registrySignature = signature;
  _categories = DebugPanel::Categories();
}

void DebugPanelWindow::Draw() {
  // Cleared before the early returns, so a closed or collapsed window reports no buttons.
  _buttons.clear();
  if (!_open) return;
  RefreshCategories();
  ImGui::SetNextWindowPos(ImVec2(10.f, 10.f), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(300.f, 0.f), ImGuiCond_FirstUseEver);
  if (!ImGui::Begin(kTitle, &_open)) {
    // ImGui requires End even when Begin returns false.
    ImGui::End();
    return;
  }
  const float average = AverageFrameSeconds();
  // An average of 0.02 s reads as 50 FPS and 20.00 ms; with no frames recorded the rate shows 0
  // rather than dividing by zero.
  ImGui::Text("%.0f FPS  %.2f ms  (worst %.2f ms)", average > 0.f ? 1.f / average : 0.f,
              average * 1000.f, WorstFrameSeconds() * 1000.f);
  // Oldest first: the ring starts at the next slot to be written once it is full.
  const int offset = _frameCount == kFrameHistory ? static_cast<int>(_next) : 0;
  // The scale is fixed at 0 to 50 ms, so the graph's height means the same from frame to frame.
  ImGui::PlotLines("##frames", _frames.data(), static_cast<int>(_frameCount), offset, nullptr, 0.f,
                   1.f / 20.f, ImVec2(-1.f, 40.f));
  const DebugOption* pressed = nullptr;
  for (const std::string& category : _categories) {
    // The category scopes the ImGui IDs, so equally named options in different categories remain
    // separate buttons.
    ImGui::PushID(category.c_str());
    if (ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
      for (const auto& container : DebugPanel::Containers())
        for (const DebugOption& option : container->Options())
          if (option.category == category) {
            if (ImGui::Button(option.name.c_str())) pressed = &option;
            const ImVec2 min = ImGui::GetItemRectMin();
            const ImVec2 max = ImGui::GetItemRectMax();
            _buttons.push_back({&option, min.x, min.y, max.x, max.y});
          }
    }
    ImGui::PopID();
  }
  if (_categories.empty()) ImGui::TextDisabled("No options registered");
  // Called after the walk over the registry, on a copy, since an option may change the registry.
  if (pressed) CallOption(*pressed);
  ImGui::End();
}

}  // namespace engine
