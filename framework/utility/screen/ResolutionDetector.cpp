/*
 * Copies the engine's safe area, width and height into one shared record, from a start-up hook
 * that must be registered before the after-first-scene stage runs.
 */
#include "framework/utility/screen/ResolutionDetector.h"

#include "engine/core/Application.h"

namespace Utility {

void ResolutionDetector::Init() {
  Captured& captured = S();
  captured.safeArea = engine::Screen::SafeArea();
  captured.screenWidth = engine::Screen::Width();
  captured.screenHeight = engine::Screen::Height();
}

void InstallResolutionDetector() {
  engine::Application::AddStartupHook(engine::StartupStage::AfterFirstScene, "ResolutionDetector",
                                      &ResolutionDetector::Init);
}

}  // namespace Utility
