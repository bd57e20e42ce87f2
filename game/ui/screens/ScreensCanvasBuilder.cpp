#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/ui/screens/ScreenBuilder.h"
#include "game/ui/screens/ScreenParts.h"
#include "game/ui/screens/SplashScreenBlocker.h"

namespace {
namespace CanvasLayout {
constexpr float kMatchWidth = 0.f;             // portrait: the reference width always fits
constexpr int kScreensSortOrder = 0;           // the screens' canvas
constexpr int kSplashBlockerSortOrder = 1000;  // over every canvas there is
}  // namespace CanvasLayout
}  // namespace

namespace ScreenBuilder {

engine::Canvas& BuildScreensCanvas(engine::Scene& scene) {
  auto& canvas = scene.CreateObject("Screens Canvas").AddComponent<engine::Canvas>();
  canvas.SetMatchWidthOrHeight(CanvasLayout::kMatchWidth);
  canvas.SetSortOrder(CanvasLayout::kScreensSortOrder);
  return canvas;
}

SplashScreenBlocker& BuildSplashBlocker(engine::Scene& scene) {
  engine::SceneObject& object = scene.CreateObject("Splash Screen Blocker");
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.SetMatchWidthOrHeight(CanvasLayout::kMatchWidth);
  canvas.SetSortOrder(CanvasLayout::kSplashBlockerSortOrder);
  ScreenParts::AddTouchBlocker(object, "Blocker");
  return object.AddComponent<SplashScreenBlocker>();
}

}  // namespace ScreenBuilder
