#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "game/ui/currency/CurrencyBuilder.h"
#include "game/ui/screens/LobbyScreen.h"
#include "game/ui/screens/ScreenBuilder.h"
#include "game/ui/screens/ScreenParts.h"
#include "game/ui/tweeners/ABCanvasFader.h"

namespace {
// Inside the safe area: the level at the top left (the wallet takes the top right), the play
// button low and wide, under the thumb and clear of the squad standing in the lobby.
namespace LobbyLayout {
const UiPlacement kPlayButton = UiPlacement::At({0.5f, 0.f}, {0.f, 240.f}, {600.f, 190.f});
constexpr float kPlayFontSize = 96.f;
constexpr float kPlayPulseScale = 1.06f;
constexpr float kPlayPulseSeconds = 0.6f;  // one way
}  // namespace LobbyLayout
}  // namespace

namespace ScreenBuilder {

LobbyScreen& BuildLobbyScreen(engine::SceneObject& canvas) {
  engine::SceneObject& screen = ScreenParts::ScreenObject(canvas, "Lobby Screen");
  engine::SceneObject& root = ScreenParts::RootUnder(screen);
  engine::SceneObject& safe = ScreenParts::SafeAreaUnder(root);

  engine::Label& level = ScreenParts::AddCornerLevelLabel(safe);
  SoftCurrencyPanel& wallet = CurrencyBuilder::BuildWallet(safe);
  engine::Button& play =
      ScreenParts::AddButton(safe, "Play", LobbyLayout::kPlayButton, ScreenPalette::kPlay, "Play",
                             LobbyLayout::kPlayFontSize);
  ScreenParts::AddPulse(play, LobbyLayout::kPlayPulseScale, LobbyLayout::kPlayPulseSeconds);
  // After the root, so it lies over the lobby and under the screens built later.
  engine::SceneObject& blocker = ScreenParts::AddTouchBlocker(screen, "Touch Blocker");

  auto& lobby =
      screen.AddComponent<LobbyScreen>(LobbyScreen::Wiring{.root = &root,
                                                           .playBtn = &play,
                                                           .levelText = &level,
                                                           .softCurrencyPanel = &wallet,
                                                           .overlayClickBlocker = &blocker});
  screen.SetActive(true);
  return lobby;
}

}  // namespace ScreenBuilder
