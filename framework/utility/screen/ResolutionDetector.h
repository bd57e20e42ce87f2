#pragma once

#include "engine/core/Screen.h"

namespace Utility {

// The screen size and safe area captured once, after the first scene has loaded, so layout
// code can read them without asking the engine. Not refreshed afterwards (on devices they do
// not change). All zero until captured. Pixels, origin bottom-left.
class ResolutionDetector {
 public:
  ResolutionDetector() = delete;

  static int ScreenWidth() { return s_screenWidth; }
  static int ScreenHeight() { return s_screenHeight; }
  static engine::Screen::Rect SafeArea() { return s_safeArea; }

 private:
  friend void InstallResolutionDetector();

  static void Init();
  static void Reset();

  static inline int s_screenWidth = 0;
  static inline int s_screenHeight = 0;
  static inline engine::Screen::Rect s_safeArea{};
};

// Registers the capture as an after-first-scene start-up hook; the app calls this before each
// host run (hooks are cleared between runs).
void InstallResolutionDetector();

}  // namespace Utility
