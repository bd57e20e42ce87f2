#pragma once

#include <glm/glm.hpp>

namespace engine {

struct ScreenRect {
  glm::vec2 position{0.f};  // bottom-left corner, pixels
  glm::vec2 size{0.f};      // pixels
};

// The screen (or window) the game draws to, in pixels; origin at the bottom-left corner,
// +Y up. The host sets it; headless it is a portrait phone screen.
class Screen {
 public:
  using Rect = ScreenRect;

  static int Width() { return s_width; }
  static int Height() { return s_height; }
  static float Dpi() { return s_dpi; }
  // The part of the screen not covered by notches and rounded corners.
  static Rect SafeArea() { return s_safeArea; }

  // Host only. A safe area left empty covers the whole screen.
  static void SetSize(int width, int height, Rect safeArea = {});
  static void SetDpi(float dpi) { s_dpi = dpi; }
  static void Reset() {
    SetSize(kDefaultWidth, kDefaultHeight);
    s_dpi = kDefaultDpi;
  }

  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;
  static constexpr float kDefaultDpi = 420.f;

 private:
  static inline int s_width = kDefaultWidth;
  static inline int s_height = kDefaultHeight;
  static inline float s_dpi = kDefaultDpi;
  static inline Rect s_safeArea{{0.f, 0.f}, {float(kDefaultWidth), float(kDefaultHeight)}};
};

}  // namespace engine
