#pragma once

namespace engine {

// Draw order bands: materials are drawn by ascending queue value; Transparent and later are
// drawn back to front with blending.
enum class RenderQueue : int {
  Background = 1000,
  Geometry = 2000,
  AlphaTest = 2450,
  Transparent = 3000,
  Overlay = 4000,
};

}  // namespace engine
