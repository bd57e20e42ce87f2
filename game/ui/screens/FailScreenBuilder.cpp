/*
 * Assembles the fail screen under the canvas and returns its component. BuildFailScreen makes the
 * switched-off screen object first, hangs the root, the dim, the title and the buttons below it,
 * and then hands the parts to FailScreen through its Wiring. Only after that is the screen object
 * switched on, so the component starts with its parts complete.
 */
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "game/ui/screens/FailScreen.h"
#include "game/ui/screens/ScreenBuilder.h"
#include "game/ui/screens/ScreenParts.h"
#include "game/ui/tweeners/ABCanvasFader.h"

namespace {
// Over a dimmed world: the title high, restart as the big choice, the lobby under it.
namespace FailLayout {
const UiPlacement kTitle = UiPlacement::At({0.5f, 0.5f}, {0.f, 330.f}, {1000.f, 140.f});
constexpr float kTitleFontSize = 88.f;
// Restart and lobby sit 240 units apart (-60 and -300), more than either button's height (180 and
// 130), so the two do not overlap; keep that margin when resizing.
const UiPlacement kRestartButton = UiPlacement::At({0.5f, 0.5f}, {0.f, -60.f}, {600.f, 180.f});
constexpr float kRestartFontSize = 84.f;
const UiPlacement kLobbyButton = UiPlacement::At({0.5f, 0.5f}, {0.f, -300.f}, {460.f, 130.f});
constexpr float kLobbyFontSize = 64.f;
constexpr float kFadeInSeconds = 0.3f;
}  // namespace FailLayout
}  // namespace

namespace ScreenBuilder {

FailScreen& BuildFailScreen(engine::SceneObject& canvas) {
  engine::SceneObject& screen = ScreenParts::ScreenObject(canvas, "Fail Screen");
  engine::SceneObject& root = ScreenParts::RootUnder(screen);
  // The dim fills the root rather than the safe area, so it reaches the screen's edges, and as a
  // raycast target it takes touches that miss the buttons.
  UiBuilder::AddImage(UiBuilder::CreateRect(root, "Dim", UiPlacement::Fill()).sceneObject(),
                      engine::ImageShape::Solid, ScreenPalette::kDim, /*raycastTarget=*/true);
  engine::SceneObject& safe = ScreenParts::SafeAreaUnder(root);

  engine::Label& title = ScreenParts::AddText(safe, "Title", FailLayout::kTitle,
                                              FailLayout::kTitleFontSize, ScreenPalette::kFailTitle);
  engine::Button& restart =
      ScreenParts::AddButton(safe, "Restart", FailLayout::kRestartButton, ScreenPalette::kRestart,
                             "Restart", FailLayout::kRestartFontSize);
  engine::Button& lobby =
      ScreenParts::AddButton(safe, "Lobby", FailLayout::kLobbyButton, ScreenPalette::kSecondary,
                             "Lobby", FailLayout::kLobbyFontSize);

  // The fader sits on the screen object and works on the root, so hiding the root leaves the fader
  // and FailScreen enabled.
  ABTweener& fader = ScreenParts::AddScreenFader(screen, root, FailLayout::kFadeInSeconds);
  auto& fail = screen.AddComponent<FailScreen>(FailScreen::Wiring{.root = &root,
                                                                  .levelFailedText = &title,
                                                                  .fadeTweener = &fader,
                                                                  .restartBtn = &restart,
                                                                  .backToLobbyBtn = &lobby});
  screen.SetActive(true);
  return fail;
}

}  // namespace ScreenBuilder
