#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/ui/screens/ScreenBuilder.h"
#include "game/ui/screens/ScreenParts.h"
#include "game/ui/screens/SplashScreenBlocker.h"

namespace {
// Scaled by the short side: portrait phones of any length, tablets and landscape windows all
// hold 1080 canvas units across their short side, so a layout that fits 1080 x 1080 fits all.
namespace CanvasLayout {
constexpr int kScreensSortOrder = 0;           // the screens' canvas
constexpr int kSplashBlockerSortOrder = 1000;  // over every canvas there is
}  // namespace CanvasLayout
}  // namespace

namespace ScreenBuilder {

engine::Canvas& BuildScreensCanvas(engine::Scene& scene) {
  auto& canvas = scene.CreateObject("Screens Canvas").AddComponent<engine::Canvas>();
  canvas.SetScaleByShortSide(true);
  canvas.SetSortOrder(CanvasLayout::kScreensSortOrder);
  return canvas;
}

SplashScreenBlocker& BuildSplashBlocker(engine::Scene& scene) {
  engine::SceneObject& object = scene.CreateObject("Splash Screen Blocker");
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.SetScaleByShortSide(true);
  canvas.SetSortOrder(CanvasLayout::kSplashBlockerSortOrder);
  ScreenParts::AddTouchBlocker(object, "Blocker");
  return object.AddComponent<SplashScreenBlocker>();
}

}  // namespace ScreenBuilder
