#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Random.h"

namespace engine {

struct WebOptions {
  std::string canvas = "#canvas";   // the page's canvas, as a CSS selector
  std::string title = "Knockline";  // the splash's text
  double splashSeconds = 0.8;       // real seconds the start-up splash shows at least
  double maxPixelRatio = 2.0;       // the cap on the device's pixel ratio (see FitCanvas)
  std::uint32_t seed = Random::kDefaultSeed;
  std::filesystem::path dataDir;  // the browser storage's mount (see WebStorage)
};

}  // namespace engine
