#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "game/ui/currency/CurrencyBuilder.h"
#include "game/ui/look/UiPalette.h"
#include "game/ui/screens/ScreenBuilder.h"
#include "game/ui/screens/ScreenParts.h"
#include "game/ui/screens/WinScreen.h"
#include "game/ui/tweeners/ABCanvasFader.h"

namespace {
// Over a dimmed world: the title high, the reward (a coin and "+50") in the middle, continue
// low; the screen's own wallet top right, where the coins fly to. No back-to-lobby button:
// continue already ends in the next level's lobby, while leaving through ShowRateUs would skip
// the count-up and bring back the lobby of the stage just won, its squad hidden and the level
// counter already past it.
namespace WinLayout {
// Low enough to stay under the wallet on a landscape screen, 1080 units tall.
const UiPlacement kTitle = UiPlacement::At({0.5f, 0.5f}, {0.f, 280.f}, {1000.f, 140.f});
constexpr float kTitleFontSize = 88.f;
const UiPlacement kRewardCoin = UiPlacement::At({0.5f, 0.5f}, {-130.f, 120.f}, {150.f, 150.f});
const UiPlacement kRewardValue = UiPlacement::At({0.5f, 0.5f}, {100.f, 120.f}, {300.f, 150.f});
constexpr float kRewardFontSize = 120.f;
const UiPlacement kContinueButton = UiPlacement::At({0.5f, 0.f}, {0.f, 300.f}, {600.f, 180.f});
constexpr float kContinueFontSize = 84.f;
constexpr float kContinuePulseScale = 1.05f;
constexpr float kContinuePulseSeconds = 0.5f;  // one way
constexpr float kFadeInSeconds = 0.3f;
}  // namespace WinLayout
}  // namespace

namespace ScreenBuilder {

WinScreen& BuildWinScreen(engine::SceneObject& canvas) {
  engine::SceneObject& screen = ScreenParts::ScreenObject(canvas, "Win Screen");
  engine::SceneObject& root = ScreenParts::RootUnder(screen);
  UiBuilder::AddImage(UiBuilder::CreateRect(root, "Dim", UiPlacement::Fill()).sceneObject(),
                      engine::ImageShape::Solid, ScreenPalette::kDim, /*raycastTarget=*/true);
  engine::SceneObject& safe = ScreenParts::SafeAreaUnder(root);

  engine::Label& title = ScreenParts::AddText(safe, "Title", WinLayout::kTitle,
                                              WinLayout::kTitleFontSize, ScreenPalette::kTitle);
  UiBuilder::AddImage(
      UiBuilder::CreateRect(safe, "Reward Coin", WinLayout::kRewardCoin).sceneObject(),
      engine::ImageShape::Coin, UiPalette::kCoin);
  engine::Label& reward = ScreenParts::AddText(safe, "Reward", WinLayout::kRewardValue,
                                               WinLayout::kRewardFontSize, UiPalette::kCoin);
  reward.SetAlignment(engine::TextAlignment::Left);
  engine::Button& proceed =
      ScreenParts::AddButton(safe, "Continue", WinLayout::kContinueButton, ScreenPalette::kPlay,
                             "Continue", WinLayout::kContinueFontSize);
  ScreenParts::AddPulse(proceed, WinLayout::kContinuePulseScale, WinLayout::kContinuePulseSeconds);
  // Shows the balance before the reward until continue counts it up.
  SoftCurrencyPanel& wallet =
      CurrencyBuilder::BuildWallet(safe, CurrencyLayout::kWallet, /*updateByDefault=*/false);
  // Last, so the coins fly over everything on the screen.
  FlightCoinFX& coins =
      CurrencyBuilder::BuildCoinFlight(root, *reward.Rect(), CurrencyBuilder::WalletIcon(wallet));

  ABTweener& fader = ScreenParts::AddScreenFader(screen, root, WinLayout::kFadeInSeconds);
  auto& win = screen.AddComponent<WinScreen>(WinScreen::Wiring{.root = &root,
                                                               .fadeTweener = &fader,
                                                               .softCurrencyPanel = &wallet,
                                                               .coinFX = &coins,
                                                               .levelCompleteText = &title,
                                                               .rewardValueText = &reward,
                                                               .continueBtn = &proceed});
  screen.SetActive(true);
  return win;
}

}  // namespace ScreenBuilder
