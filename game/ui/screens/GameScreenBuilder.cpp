#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "game/ui/currency/CurrencyBuilder.h"
#include "game/ui/look/UiPalette.h"
#include "game/ui/progress/ProgressBarBuilder.h"
#include "game/ui/progress/LevelProgressBarSingle.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/JoystickFrame.h"
#include "game/ui/screens/ScreenBuilder.h"
#include "game/ui/screens/ScreenParts.h"
#include "game/ui/tweeners/ABCanvasFader.h"

namespace {
// Inside the safe area: the level and the wallet where the lobby has them, so they stay put as
// the run starts; the level bar under them and the speed and fever gauge under it, all at the
// top, so the lower screen is the thumb's and the joystick there covers no bar.
namespace HudLayout {
const UiPlacement kGauge = UiPlacement::At({0.5f, 1.f}, {0.f, -380.f}, {680.f, 56.f});
const UiPlacement kGaugeIcon = UiPlacement::At({0.5f, 1.f}, {-380.f, -380.f}, {80.f, 80.f});
constexpr float kFadeInSeconds = 0.25f;
}  // namespace HudLayout
}  // namespace

namespace ScreenBuilder {

GameScreen& BuildGameScreen(engine::SceneObject& canvas, engine::FloatingJoystick* joystick) {
  engine::SceneObject& screen = ScreenParts::ScreenObject(canvas, "Game Screen");
  engine::SceneObject& root = ScreenParts::RootUnder(screen);
  engine::SceneObject& safe = ScreenParts::SafeAreaUnder(root);

  engine::Label& level = ScreenParts::AddCornerLevelLabel(safe);
  SoftCurrencyPanel& wallet = CurrencyBuilder::BuildWallet(safe);
  LevelProgressBarSingle& levelBar = ProgressBarBuilder::BuildLevelProgressBar(safe);
  engine::Image& gauge = ProgressBarBuilder::BuildGauge(safe, HudLayout::kGauge);
  // A star at the gauge's left end: the fever it fills up to.
  engine::Image& gaugeIcon = UiBuilder::AddImage(
      UiBuilder::CreateRect(safe, "Gauge Icon", HudLayout::kGaugeIcon).sceneObject(),
      engine::ImageShape::Star, UiPalette::kGaugeFill);
  if (joystick)
    screen.AddComponent<JoystickFrame>(JoystickFrame::Wiring{
        .joystick = joystick,
        .safeArea = safe.GetComponent<engine::UiRect>(),
        .bars = {levelBar.GetComponent<engine::UiRect>(), gauge.Rect(), gaugeIcon.Rect()}});

  ABTweener& fader = ScreenParts::AddScreenFader(screen, root, HudLayout::kFadeInSeconds);
  auto& hud = screen.AddComponent<GameScreen>(GameScreen::Wiring{.root = &root,
                                                                 .levelText = &level,
                                                                 .fadeTweener = &fader,
                                                                 .softCurrencyPanel = &wallet,
                                                                 .feverScale = &gauge});
  screen.SetActive(true);
  return hud;
}

}  // namespace ScreenBuilder
