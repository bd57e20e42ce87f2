/*
 * Expresses the safe area as fractions of the screen, falling back to the full range 0 to 1 when
 * the screen has no size to divide by.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/Screen.h"

namespace engine {
namespace {
glm::vec2 ScreenSize() {
  return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}
}  // namespace

glm::vec2 SafeArea::AnchorMin() {
  const glm::vec2 size = ScreenSize();
  if (size.x <= 0.f || size.y <= 0.f) return glm::vec2(0.f);
  // A safe area starting 100 pixels up a 2000-pixel screen gives 0.05.
  return glm::clamp(Screen::SafeArea().position / size, 0.f, 1.f);
}

glm::vec2 SafeArea::AnchorMax() {
  const glm::vec2 size = ScreenSize();
  if (size.x <= 0.f || size.y <= 0.f) return glm::vec2(1.f);
  const Screen::Rect safe = Screen::SafeArea();
  return glm::clamp((safe.position + safe.size) / size, 0.f, 1.f);
}

}  // namespace engine
