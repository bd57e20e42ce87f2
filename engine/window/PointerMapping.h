#pragma once

#include <glm/glm.hpp>

namespace engine {

// Where the window's pointer is on the game's screen. SDL reports the mouse in window points,
// origin top-left, +Y down, and fingers as 0..1 of the window; the game's screen is the
// drawable in pixels, origin bottom-left, +Y up (see Screen). On a high-DPI screen a point is
// several pixels.
struct PointerMapping {
  glm::ivec2 windowPoints{1};    // the window's size in points
  glm::ivec2 drawablePixels{1};  // the drawable's size in pixels (Screen's size)

  glm::vec2 MouseToScreen(glm::vec2 windowPoint) const;
  glm::vec2 FingerToScreen(glm::vec2 normalized) const;
  // Screen pixels back to the drawable's pixels from the top-left, as ImGui counts them.
  glm::vec2 ScreenToOverlay(glm::vec2 screen) const;
};

}  // namespace engine
