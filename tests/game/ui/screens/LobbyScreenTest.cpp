/*
 * Checks that the lobby opens shown, starts a run once per showing and gives way when the run
 * begins. Presses and signals go in, and the tests read back the screen's state along with the
 * signals the fixture has recorded in published. Further tests cover the pulse of the play button
 * and the level number that the lobby, HUD, win and fail screens write.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/levels/LevelData.h"
#include "game/profile/PlayerProfile.h"
#include "game/ui/currency/SoftCurrencyPanel.h"
#include "game/ui/screens/FailScreen.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/LobbyScreen.h"
#include "game/ui/screens/PauseTweenersOnState.h"
#include "game/ui/screens/WinScreen.h"
#include "tests/game/ui/screens/ScreensFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using LobbyScreenTest = ScreensFixture;

TEST_F(LobbyScreenTest, OpensShownWithTheBalanceAndPlayStartsOncePerShowing) {
  EXPECT_TRUE(lobby->IsActive());
  EXPECT_TRUE(lobby->Root()->ActiveInHierarchy());
  PlayerProfile::SetSoftCurrency(120);
  Announce(0);
  EXPECT_EQ(lobby->SoftCurrencyPanel()->ValueText().Text(), "120");

  // Twice in one frame: the first publication sets the request synchronously.
  lobby->PlayBtn()->Click();
  lobby->PlayBtn()->Click();
  EXPECT_THAT(published, SizeIs(1));
  EXPECT_FALSE(lobby->IsActive());
  EXPECT_FALSE(lobby->Root()->ActiveInHierarchy());
  EXPECT_TRUE(lobby->OverlayClickBlocker()->ActiveInHierarchy()) << "the run holds the blocker";
  // Goes past the button, so the handler's own check is what ignores a play while the lobby is
  // hidden.
  lobby->OnPlayBtnClicked();
  EXPECT_THAT(published, SizeIs(1)) << "hidden: play is ignored";

  SignalExt::Fire(Hub::RequestLobbyTransition);
  EXPECT_TRUE(lobby->IsActive());
  // The request has to be cleared on the return to the lobby, or the next play would be taken for
  // a repeat and ignored.
  EXPECT_FALSE(lobby->StartGameRequested());
  EXPECT_FALSE(lobby->OverlayClickBlocker()->ActiveInHierarchy());
  Press(*lobby->PlayBtn());  // the real button, pressed where it is on the screen
  // Two in all, one for each showing.
  EXPECT_THAT(published, SizeIs(2));
}

TEST_F(LobbyScreenTest, ThePlayButtonPulsesOnlyWhileTheLobbyIsShown) {
  auto* pulse = lobby->PlayBtn()->GetComponent<engine::TweenAnimation>();
  // An ASSERT, because the pointer is dereferenced below.
  ASSERT_NE(pulse, nullptr);
  EXPECT_TRUE(pulse->IsPlaying());
  // No play press comes before this: the start signal alone has to hide the lobby and stop the
  // pulse.
  SignalExt::Fire(Hub::GameStarted);
  EXPECT_FALSE(pulse->IsPlaying());
  SignalExt::Fire(Hub::RequestLobbyTransition);
  EXPECT_TRUE(pulse->IsPlaying());
}

// A pulse switch without its animation is refused when it is created, not at its first showing.
TEST_F(LobbyScreenTest, APulseSwitchWithoutItsAnimationIsNamed) {
  engine::SceneObject& object = engine::Scene::Current().CreateObject("Button");
  // Deactivated so that adding the component does not create it yet. The exception then comes from
  // the activation inside the lambda below, where the matcher can catch it.
  object.SetActive(false);
  object.AddComponent<PauseTweenersOnState>(PauseTweenersOnState::Wiring{});
  EXPECT_THAT([&] { object.SetActive(true); },
              ::testing::ThrowsMessage<std::logic_error>(
                  ::testing::StrEq("PauseTweenersOnState:: (Button) _animation is not set")));
}

// Every screen writes the number the player reads: the visual index plus one, never the
// actual index.
TEST_F(LobbyScreenTest, EveryScreenShowsTheVisualLevelNumber) {
  struct Case {
    int actualIndex, visualIndex;
    const char *lobbyText, *winText, *failText;
  };
  // In the second case the indices differ: visual 11 must read 12, while the actual index 3 would
  // give 4. The first case has both at 0 and could not tell them apart.
  const Case cases[] = {{0, 0, "Level 1", "Level 1 completed!", "Level 1 failed!"},
                        {3, 11, "Level 12", "Level 12 completed!", "Level 12 failed!"}};
  for (const Case& c : cases) {
    SignalExt::Fire(
        Hub::LevelGenerationCompleted,
        LevelMetaData{.ActualLevelIndex = c.actualIndex, .VisualLevelIndex = c.visualIndex});
    EXPECT_EQ(lobby->LevelText()->Text(), c.lobbyText);
    EXPECT_EQ(hud->LevelText()->Text(), c.lobbyText);
    EXPECT_EQ(fail->LevelFailedText()->Text(), c.failText);
    // The win screen is turned on before its label is read, while the other three are read
    // straight after the announcement.
    win->TurnOnScreen();
    EXPECT_EQ(win->LevelCompleteText()->Text(), c.winText);
  }
}

}  // namespace
