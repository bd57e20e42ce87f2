#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Random.h"

namespace engine {

struct WindowOptions {
  int width = 540;  // window points; the drawable may have more pixels on a high-DPI screen
  int height = 960;
  bool fullscreen = false;          // the desktop's size, without a border
  std::string title = "Knockline";  // the window's title and the splash's text
  // Empty: frames take the real time that passed. Set: every frame advances this many seconds
  // and the host does not wait between frames, so pictures and traces are reproducible.
  std::optional<float> fixedFrameSeconds;
  double splashSeconds = 0.8;  // real seconds the start-up splash shows at least
  std::uint32_t seed = Random::kDefaultSeed;
  std::filesystem::path dataDir;  // empty: the platform's data folder
};

// "540x960" into width and height; false (and nothing changed) unless both are whole numbers
// from 64 to 16384.
bool ParseWindowSize(const std::string& text, int& width, int& height);

}  // namespace engine
