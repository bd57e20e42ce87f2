/*
 * Follows the player's way between lobby, run, win and fail screens by pressing buttons, and
 * checks at each stop which screens are active, what their labels say and what the profile holds.
 * Level signals tie the screens together: a finished run publishes LevelComplete, and leaving the
 * end screen leads to LoadLevel, after which a lobby is built in a following frame. That is why
 * the tests step or run the game between a press and the checks on the next lobby.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Subscription.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/levels/Level.h"
#include "game/levels/LevelData.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"
#include "game/ui/currency/FlightCoinFX.h"
#include "game/ui/currency/SoftCurrencyPanel.h"
#include "game/ui/screens/Confetti.h"
#include "game/ui/screens/FailScreen.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/LobbyScreen.h"
#include "game/ui/screens/WinScreen.h"
#include "tests/support/game/GameScenario.h"

namespace {

using ::testing::Contains;
using ::testing::SizeIs;

// The screens of the composed game driven through their buttons, pressed where they are on the
// screen, from the lobby through a run to the next lobby.
class ScreenFlowTest : public GameScenario {
 protected:
  // These reach into the running game's scene, so they may be used only after StartGame.
  const LobbyScreen& Lobby() const { return *game->Scene().lobbyScreen; }
  const WinScreen& Win() const { return *game->Scene().winScreen; }
  const FailScreen& Fail() const { return *game->Scene().failScreen; }
  const GameScreen& Hud() const { return *game->Scene().gameScreen; }
  static const std::string& Wallet(const SoftCurrencyPanel* panel) {
    return panel->ValueText().Text();
  }
  // A run that ends as failed, as the stage's Level fails it.
  void PlayAndFail() {
    PressButton("Play");
    RunFor(0.5f);
    // Fails the level directly, since running into a row completes it instead.
    Stage().FailThisLevel();
    RunFor(0.4f);  // the fail screen fades in
  }
};

TEST_F(ScreenFlowTest, AWonRunLeadsThroughTheWinScreenToTheNextLobbyWithTheRewardPaid) {
  StartGame({0});
  // A wallet that is not empty shows that the reward is added to it and does not replace it.
  PlayerProfile::SetSoftCurrency(100);
  const int reward = announced.at(0).LevelData->CompletionReward();
  ASSERT_TRUE(Lobby().IsActive());
  EXPECT_EQ(Lobby().LevelText()->Text(), "Level 1");
  EXPECT_EQ(Wallet(Lobby().SoftCurrencyPanel()), "100");

  PressButton("Play");
  EXPECT_FALSE(Lobby().IsActive());
  EXPECT_TRUE(Hud().IsActive());
  EXPECT_TRUE(Strongest().IsMoving());
  // A level-0 body cannot break the first row: it falls there.
  ASSERT_TRUE(RunUntil([&] { return PublishedCount("LevelComplete") == 1; }, 20.f));
  EXPECT_FALSE(Hud().IsActive());
  for (const engine::ParticleSystem* cannon : game->Scene().confetti->Confetties())
    EXPECT_TRUE(cannon->IsPlaying());
  // The profile is paid as the level completes, while the win screen's panel still reads 100 until
  // its coins have flown.
  EXPECT_EQ(PlayerProfile::SoftCurrency(), 100 + reward) << "paid at once";
  // ButtonRect throws when the button cannot be pressed, which serves here as the check that the
  // screen is not up yet.
  EXPECT_THROW(ButtonRect("Continue"), std::logic_error) << "shown only after 0.75 s";

  // Just past the 0.75 s delay, counted from the completion.
  RunFor(0.8f);
  ASSERT_TRUE(Win().IsActive());
  EXPECT_EQ(Win().LevelCompleteText()->Text(), "Level 1 completed!");
  EXPECT_EQ(Win().RewardValueText()->Text(), "+" + std::to_string(reward));
  EXPECT_EQ(Wallet(Win().SoftCurrencyPanel()), "100");
  PressButton("Continue");
  RunFor(0.2f);
  EXPECT_THAT(Win().CoinFX()->Coins(), Not(::testing::IsEmpty())) << "coins in flight";
  // The next level must wait for the coins: loading on the press would cut their flight short.
  EXPECT_EQ(PublishedCount("LoadLevel"), 0);

  ASSERT_TRUE(RunUntil([&] { return Lobby().IsActive(); }, 3.f));
  EXPECT_EQ(PublishedCount("LoadLevel"), 1);
  // The label keeps its final amount after the screen has closed, so it can still be read here.
  EXPECT_EQ(Wallet(Win().SoftCurrencyPanel()), std::to_string(100 + reward)) << "counted up";
  // The index counts from 0 and the label from 1: index 1 is shown as Level 2.
  EXPECT_EQ(announced.back().VisualLevelIndex, 1);
  EXPECT_EQ(Lobby().LevelText()->Text(), "Level 2");
  EXPECT_EQ(Wallet(Lobby().SoftCurrencyPanel()), std::to_string(100 + reward));
  EXPECT_FALSE(Win().IsActive());
  EXPECT_FALSE(Win().Root()->ActiveInHierarchy());
  // A blocker left active would lie over the lobby and take its clicks.
  EXPECT_FALSE(Lobby().OverlayClickBlocker()->ActiveInHierarchy());
  // The result is not needed; the call throws, and so fails the test, if Play is out of reach.
  ButtonRect("Play");  // and the next run can start
}

TEST_F(ScreenFlowTest, AFailedRunRestartsTheSameLevel) {
  StartGame({0, 0});
  PlayAndFail();
  ASSERT_TRUE(Fail().IsActive());
  EXPECT_EQ(Fail().LevelFailedText()->Text(), "Level 1 failed!");
  EXPECT_FALSE(Hud().IsActive());
  PressButton("Restart");
  EXPECT_FALSE(Fail().IsActive());
  // The fail screen closes on the press itself, but the lobby comes back only with the next frame.
  Step();
  EXPECT_EQ(PublishedCount("LoadLevel"), 1);
  ASSERT_TRUE(Lobby().IsActive());
  EXPECT_EQ(announced.back().VisualLevelIndex, 0) << "the same level again";
  EXPECT_EQ(Lobby().LevelText()->Text(), "Level 1");
  // A failed run leaves the stored level alone, unlike a completed one.
  EXPECT_EQ(PlayerProfile::CurrentLevel(), 0);
  ASSERT_THAT(Squad(), SizeIs(2));
  for (const PlayerBody* body : Squad()) EXPECT_TRUE(body->sceneObject().ActiveInHierarchy());
  // Playing again proves that the restarted level can really be run, not just shown.
  PressButton("Play");
  EXPECT_TRUE(Strongest().IsMoving());
}

// The lobby button asks for the rate-us decision and rebuilds the level for the lobby.
TEST_F(ScreenFlowTest, AFailedRunGoesBackToTheLobbyThroughTheRateUsRequest) {
  StartGame({0, 0});
  // Declared before the subscription, whose callback adds to it by reference.
  std::vector<RateUsRequest> requests;
  engine::Subscription rateUs =
      Hub::ShowRateUs.Subscribe([&](const RateUsRequest& r) { requests.push_back(r); });
  PlayAndFail();
  PressButton("Lobby");
  // Exactly one request, asserted before the first element is read.
  ASSERT_THAT(requests, SizeIs(1));
  EXPECT_FALSE(requests[0].IsCalledFromSettings);
  // This flag sets the request apart from one made in the settings: after the decision the game
  // has to go on to the lobby.
  EXPECT_TRUE(requests[0].ShouldTransitionToLobby);
  EXPECT_FALSE(Fail().IsActive());
  Step();
  ASSERT_TRUE(Lobby().IsActive());
  EXPECT_EQ(Lobby().LevelText()->Text(), "Level 1");
  ASSERT_THAT(Squad(), SizeIs(2));
  for (const PlayerBody* body : Squad()) {
    EXPECT_TRUE(body->sceneObject().ActiveInHierarchy()) << "the squad is back on its places";
    EXPECT_FALSE(body->IsMoving());
  }
}

// What the lobby offers lies clear of the squad: a drag that merges bodies never lands on the
// play button.
TEST_F(ScreenFlowTest, TheLobbysButtonsLieClearOfTheSquad) {
  // Four bodies, so that several lobby places are tested against the button.
  StartGame({0, 0, 1, 1});
  // The rectangle and the bodies' points are both in screen coordinates, so they can be compared
  // directly. Each body is tested by the one point where a drag would take hold of it, not by its
  // whole outline.
  const engine::UiRect::Rect play = ButtonRect("Play");
  for (const PlayerBody* body : Squad())
    EXPECT_FALSE(play.Contains(ScreenPointOf(*body))) << body->sceneObject().Name();
}

}  // namespace
