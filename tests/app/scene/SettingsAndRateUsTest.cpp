#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEventSystem.h"
#include "framework/signals/Hub.h"
#include "game/debug/ForceFailLevelBtn.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"
#include "game/ui/rateus/RateUsScreen.h"
#include "game/ui/screens/FailScreen.h"
#include "game/ui/screens/LobbyScreen.h"
#include "game/ui/settings/SettingsPanel.h"
#include "game/ui/tutorial/MergeTutorial.h"
#include "game/ui/tutorial/MovingTutorial.h"
#include "tests/support/game/GameScenario.h"

namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

// The settings panel, the rate-us panel, the merge hint and the debug buttons of the composed
// game, pressed where they are on the screen.
class SettingsAndRateUsTest : public GameScenario {
 protected:
  void Start(std::vector<int> bodies, int level) {
    StartGame(std::move(bodies), level);
    // As in a window the player presses in, where links open.
    engine::Application::SetLinkPolicy(engine::LinkPolicy::Open);
    engine::Application::SetUrlOpener([this](std::string_view url) {
      opened.emplace_back(url);
      return true;
    });
    subscriptions.push_back(
        Hub::TrackRateUs.Subscribe([this](const RateUsTrackData& d) { tracked.push_back(d); }));
  }
  void TearDown() override {
    subscriptions.clear();
    GameScenario::TearDown();
  }
  const RateUsScreen& RateUs() const { return *game->Scene().rateUsScreen; }
  bool Shown(const std::string& button) const {
    try {
      ButtonRect(button);
      return true;
    } catch (const std::logic_error&) {
      return false;
    }
  }
  // A run failed through the debug button, then the fail screen's way back to the lobby.
  void FailAndGoToTheLobby() {
    PressButton("Play");
    RunFor(0.5f);
    PressButton("Force Fail Level Btn");
    RunFor(0.4f);
    ASSERT_TRUE(game->Scene().failScreen->IsActive());
    PressButton("Lobby");
  }

  std::vector<engine::Subscription> subscriptions;
  std::vector<RateUsTrackData> tracked;
  std::vector<std::string> opened;
};

TEST_F(SettingsAndRateUsTest, TheSettingsPanelTogglesVibrationAndOpensTheRatingOfFiveStars) {
  Start({1, 0}, 1);
  const engine::UiRect::Rect gear = ButtonRect("Settings Button");
  for (const PlayerBody* body : Squad()) EXPECT_FALSE(gear.Contains(ScreenPointOf(*body)));
  EXPECT_FALSE(Shown("Vibration"));

  PressButton("Settings Button");
  RunFor(0.5f);
  ASSERT_TRUE(game->Scene().settingsPanel->IsActive());
  PressButton("Vibration");
  EXPECT_TRUE(PlayerProfile::VibroDisabled());

  PressButton("Rate Us Button");
  ASSERT_TRUE(RateUs().IsShown());
  RunFor(1.5f);
  EXPECT_FALSE(game->Scene().settingsPanel->IsActive());
  PressButton("Star 4");
  PressButton("Rate Button");
  ASSERT_THAT(tracked, SizeIs(1));
  EXPECT_EQ(tracked[0].ShowReason, "user_action");
  EXPECT_EQ(tracked[0].RateResult, 5);
  EXPECT_THAT(opened, ElementsAre("market://details?id=" + engine::Application::Identifier()));
  EXPECT_TRUE(PlayerProfile::RateUsData().RateUsDeniedCompletely);
  EXPECT_TRUE(game->Scene().lobbyScreen->IsActive());
}

TEST_F(SettingsAndRateUsTest, BackFromAFailTheRulesDecideAndACancelLeadsToTheLobby) {
  debugUi = true;
  Start({1, 0}, 1);
  FailAndGoToTheLobby();  // a new player: no panel, straight to the lobby
  EXPECT_FALSE(RateUs().IsShown());
  Step();
  EXPECT_TRUE(game->Scene().lobbyScreen->IsActive());

  PlayerProfile::SetTotalSessionsPlayed(5);
  FailAndGoToTheLobby();
  ASSERT_TRUE(RateUs().IsShown());
  RunFor(1.5f);
  // The panel is modal: the lobby rebuilt beneath it takes no touch.
  const engine::UiRect::Rect play = ButtonRect("Play");
  const engine::Graphic* hit = engine::UiEventSystem::Raycast((play.min + play.max) * 0.5f);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->sceneObject().Name(), "Panel");
  PressButton("No Thanks Button");
  Step();
  EXPECT_TRUE(game->Scene().lobbyScreen->IsActive());
  ASSERT_THAT(tracked, SizeIs(1));
  EXPECT_EQ(tracked[0].ShowReason, "auto_condition_met");
  EXPECT_EQ(tracked[0].RateResult, 0);
  const ::RateUsData record = PlayerProfile::RateUsData();
  EXPECT_TRUE(record.RateUsFirstCancel);
  // The headless clock: the run's fixed epoch plus the seconds it has run.
  const std::int64_t epoch = GameOptions{}.unixEpoch;
  EXPECT_GE(record.LastCancelTime, epoch);
  EXPECT_LT(record.LastCancelTime, epoch + 60);
}

TEST_F(SettingsAndRateUsTest, TheDebugButtonsAreComposedOnlyWhenAskedFor) {
  Start({1, 0}, 1);
  EXPECT_EQ(game->Scene().forceFailLevelBtn, nullptr);
  EXPECT_EQ(game->Scene().incrementLevelProgressBtn, nullptr);
  EXPECT_FALSE(Shown("Force Fail Level Btn"));
  EXPECT_FALSE(Shown("Increment Level Progress Btn"));
}

TEST_F(SettingsAndRateUsTest, ANewPlayersFirstLobbyHidesPlayUntilTheFirstMerge) {
  Start({0, 0, 0}, 0);
  // Waits until the camera stands still, so that the screen points used for the drag below match
  // what is seen.
  ASSERT_TRUE(RunUntil([&] { return !game->Scene().cameraBrain->IsBlending(); }, 2.f));
  Step();
  EXPECT_TRUE(game->Scene().mergeTutorial->IsRunning());
  EXPECT_FALSE(Shown("Play"));

  // Two level-0 bodies merge into one, which leaves two of the three and brings Play back.
  Drag(ScreenPointOf(*Squad()[0]), ScreenPointOf(*Squad()[1]));
  EXPECT_FALSE(game->Scene().mergeTutorial->IsRunning());
  EXPECT_TRUE(Shown("Play"));
  EXPECT_THAT(PlayerProfile::Bodies(), SizeIs(2));
}

// The hint comes with the run and stays through a touch until the thumb steers.
TEST_F(SettingsAndRateUsTest, TheSteeringHintShowsWithTheRunUntilThePlayerSteers) {
  Start({1, 0}, 1);
  const engine::SceneObject& hint = *game->Scene().movingTutorial->TutorialRoot();
  EXPECT_FALSE(hint.ActiveInHierarchy());
  // A finger's tap: down in one frame, up (the click) in a later one.
  const engine::UiRect::Rect play = ButtonRect("Play");
  engine::Input::InjectPointerDown((play.min + play.max) * 0.5f);
  Step();
  engine::Input::InjectPointerUp((play.min + play.max) * 0.5f);
  Step(2);
  EXPECT_TRUE(hint.ActiveInHierarchy());
  FingerDown();
  Step(2);
  EXPECT_TRUE(hint.ActiveInHierarchy()) << "a thumb resting is not a steer";
  FingerMove({JoystickRadius(), 0.f});
  Step();
  EXPECT_FALSE(hint.ActiveInHierarchy());
  EXPECT_TRUE(Strongest().IsMoving());
}

}  // namespace
