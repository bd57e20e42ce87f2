/*
 * Stores the screen size, putting the whole screen in place of a safe area without width or
 * height.
 */
#include "engine/core/Screen.h"

namespace engine {

void Screen::SetSize(int width, int height, Rect safeArea) {
  s_width = width;
  s_height = height;
  const bool empty = safeArea.size.x <= 0.f || safeArea.size.y <= 0.f;
  s_safeArea = empty ? Rect{{0.f, 0.f}, {float(width), float(height)}} : safeArea;
}

}  // namespace engine
