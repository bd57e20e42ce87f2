#pragma once

#include "engine/core/Screen.h"
#include "engine/core/StaticService.h"
#include "framework/services/FrameworkServices.h"

namespace Utility {

// The screen size and safe area captured once, after the first scene has loaded, so layout
// code can read them without asking the engine. Not refreshed afterwards (on devices they do
// not change). All zero until captured. Pixels, origin bottom-left.
class ResolutionDetector {
 public:
  ResolutionDetector() = delete;

  static int ScreenWidth() { return S().screenWidth; }
  static int ScreenHeight() { return S().screenHeight; }
  static engine::Screen::Rect SafeArea() { return S().safeArea; }

 private:
  friend void InstallResolutionDetector();

  struct Captured {
    static constexpr engine::ServiceKey kService = kFrameworkServices.Key("ResolutionDetector");
    int screenWidth = 0;
    int screenHeight = 0;
    engine::Screen::Rect safeArea{};
    void Reset() { *this = Captured{}; }
  };
  static Captured& S() { return engine::StaticService<Captured>::Get(); }

  static void Init();
};

// Registers the capture as an after-first-scene start-up hook; the app calls this before each
// host run (hooks are cleared between runs).
void InstallResolutionDetector();

}  // namespace Utility
