#include "engine/window/PointerMapping.h"

#include <algorithm>

namespace engine {
namespace {

// Drawable pixels counted from the top-left to the screen's, from the bottom-left, kept on it.
glm::vec2 FromTopLeft(glm::vec2 fromTop, glm::vec2 pixels) {
  const glm::vec2 kept = glm::clamp(fromTop, glm::vec2(0.f), pixels - 1.f);
  return {kept.x, pixels.y - 1.f - kept.y};
}

}  // namespace

glm::vec2 PointerMapping::MouseToScreen(glm::vec2 windowPoint) const {
  const glm::vec2 points = glm::max(glm::vec2(windowPoints), glm::vec2(1.f));
  // Multiplied before dividing, so a window of one pixel a point maps exactly.
  return FromTopLeft(windowPoint * glm::vec2(drawablePixels) / points, glm::vec2(drawablePixels));
}

glm::vec2 PointerMapping::FingerToScreen(glm::vec2 normalized) const {
  return FromTopLeft(normalized * glm::vec2(drawablePixels), glm::vec2(drawablePixels));
}

glm::vec2 PointerMapping::ScreenToOverlay(glm::vec2 screen) const {
  return {screen.x, float(drawablePixels.y) - 1.f - screen.y};
}

}  // namespace engine
