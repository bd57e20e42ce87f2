#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/debug/DebugOptionsContainer.h"

namespace engine {

// The debug options registry (DebugPanel) as a Dear ImGui window: a frame-rate and frame-time
// readout over the last frames, then one collapsible section per category with a button per
// option; pressing a button calls the option. An option that throws is logged with its path and
// the panel goes on. Call Draw between ImGui::NewFrame and ImGui::Render. Steady frames
// allocate nothing (the category list is rebuilt only when the registry changes).
class DebugPanelWindow {
 public:
  static constexpr std::size_t kFrameHistory = 120;
  static constexpr const char* kTitle = "Debug options";

  bool IsOpen() const { return _open; }
  void SetOpen(bool open) { _open = open; }
  void Toggle() { _open = !_open; }

  // Records one frame of `deltaTime` seconds for the readout; call every frame, open or not.
  void AddFrame(float deltaTime);
  float AverageFrameSeconds() const;
  float WorstFrameSeconds() const;

  void Draw();

  // Where each option's button was drawn in the latest Draw (ImGui pixels, origin top-left),
  // for tests and bots that press them as a player would.
  struct OptionButton {
    const DebugOption* option = nullptr;
    float minX = 0.f, minY = 0.f, maxX = 0.f, maxY = 0.f;
  };
  const std::vector<OptionButton>& Buttons() const { return _buttons; }

 private:
  void RefreshCategories();

  bool _open = false;
  std::array<float, kFrameHistory> _frames{};
  std::size_t _frameCount = 0;  // frames recorded so far, for the readout's start
  std::size_t _next = 0;
  std::vector<std::string> _categories;
  std::vector<OptionButton> _buttons;
  std::size_t _registrySignature = static_cast<std::size_t>(-1);  // none seen yet
};

}  // namespace engine
