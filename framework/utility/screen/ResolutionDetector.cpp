/*
 * Copies the engine's screen size and safe area into static fields from a start-up hook, and
 * registers a reset that zeroes them, so that a later run does not begin with old values.
 */
#include "framework/utility/screen/ResolutionDetector.h"

#include "engine/core/Application.h"
#include "engine/core/StaticServices.h"

namespace Utility {

void ResolutionDetector::Init() {
  engine::RegisterStaticReset(&Reset);
  s_safeArea = engine::Screen::SafeArea();
  s_screenWidth = engine::Screen::Width();
  s_screenHeight = engine::Screen::Height();
}

void ResolutionDetector::Reset() {
  s_screenWidth = 0;
  s_screenHeight = 0;
  s_safeArea = {};
}

void InstallResolutionDetector() {
  engine::Application::AddStartupHook(engine::StartupStage::AfterFirstScene, "ResolutionDetector",
                                      &ResolutionDetector::Init);
}

}  // namespace Utility
