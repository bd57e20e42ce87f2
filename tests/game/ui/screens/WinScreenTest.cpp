/*
 * Follows the win screen from the payout to the request for the next level. A win pays the reward
 * into the profile at once, the screen appears later with the old balance, and continue starts a
 * coin flight and a count-up whose end leads to LoadLevel. The cases run game time to just before
 * and just after these moments and read the texts, the profile and the fixture's published list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Subscription.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiWalk.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/levels/LevelData.h"
#include "game/profile/PlayerProfile.h"
#include "game/ui/currency/FlightCoinFX.h"
#include "game/ui/currency/SoftCurrencyPanel.h"
#include "game/ui/screens/WinScreen.h"
#include "tests/game/ui/screens/ScreensFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class WinScreenTest : public ScreensFixture {
 protected:
  // A level worth `reward` announced, a balance of `balance`, then the win.
  void Win(int reward, std::int64_t balance) {
    // Kept in a member because Announce hands on a bare pointer. A second Win frees the old level,
    // and the announcement of the new one follows directly.
    _level = std::make_unique<LevelData>("Level", reward);
    Announce(0, _level.get());
    // Set just ahead of the payout, so the win adds to exactly this amount: 1000 + 50 gives 1050.
    PlayerProfile::SetSoftCurrency(balance);
    SignalExt::Fire(Hub::LevelComplete);
  }
  const std::string& WalletText() const { return win->SoftCurrencyPanel()->ValueText().Text(); }

 private:
  std::unique_ptr<LevelData> _level;
};

TEST_F(WinScreenTest, PaysTheRewardAtOnceAndShowsTheOldBalanceThreeQuartersOfASecondLater) {
  Win(50, 1000);
  EXPECT_EQ(PlayerProfile::SoftCurrency(), 1050) << "paid before the screen shows";
  EXPECT_FALSE(win->IsActive());
  // 0.7 s is short of the 0.75 s delay and 0.7 + 0.1 = 0.8 s is past it, so the checks bracket the
  // moment of showing.
  RunFor(0.7f);
  EXPECT_FALSE(win->Root()->ActiveInHierarchy());
  RunFor(0.1f);
  EXPECT_TRUE(win->IsActive());
  EXPECT_TRUE(win->Root()->ActiveInHierarchy());
  // Announced with visual index 0: the text counts levels from one.
  EXPECT_EQ(win->LevelCompleteText()->Text(), "Level 1 completed!");
  EXPECT_EQ(win->RewardValueText()->Text(), "+50");
  EXPECT_EQ(WalletText(), "1000") << "the balance before the reward";
  EXPECT_TRUE(win->ContinueBtn()->Interactable());
}

// The count-up of 50 from 1000 starts 0.4 s after continue and lasts 0.8 s; LoadLevel comes
// 0.5 s after its end, whatever the coins do. Continue works once per showing.
TEST_F(WinScreenTest, ContinueCountsUpOnceAndLoadLevelFollowsHalfASecondAfterTheCountUp) {
  Win(50, 1000);
  RunFor(0.8f);
  ASSERT_TRUE(win->IsActive());
  // Negative stands for not ended yet, which is what the wait further down tests for.
  float countUpEnd = -1.f;
  engine::Subscription ended = win->SoftCurrencyPanel()->AnimationComplete.Subscribe(
      [&] { countUpEnd = engine::Time::GameTime(); });
  const float pressed = engine::Time::GameTime();
  Press(*win->ContinueBtn());
  Press(*win->ContinueBtn());
  // A direct call bypasses the button, so the screen itself has to refuse a second continue,
  // whatever the button's state.
  win->OnContinueClick();
  EXPECT_FALSE(win->IsActive());
  EXPECT_FALSE(win->ContinueBtn()->Interactable());
  EXPECT_TRUE(win->CoinFX()->IsRunning());

  RunFor(0.3f);
  EXPECT_EQ(WalletText(), "1000") << "still waiting to count";
  EXPECT_EQ(win->CoinFX()->SpawnedCoins(), 20) << "one flight: four batches of five";
  // This is about 0.3 + 0.5 = 0.8 s after the press, midway through a count-up running from 0.4 s
  // to 1.2 s, so the text lies strictly between both balances.
  RunFor(0.5f);
  EXPECT_GT(std::stoi(WalletText()), 1000);
  EXPECT_LT(std::stoi(WalletText()), 1050);
  ASSERT_TRUE(RunUntilTrue([&] { return countUpEnd >= 0.f; }));
  // 0.4 s of waiting plus 0.8 s of counting; the tolerance allows for time advancing in whole
  // frames.
  EXPECT_NEAR(countUpEnd - pressed, 1.2f, 0.04f);
  EXPECT_EQ(WalletText(), "1050");
  EXPECT_THAT(published, IsEmpty());

  RunFor(0.45f);
  EXPECT_THAT(published, IsEmpty()) << "not before half a second";
  RunFor(0.1f);
  ASSERT_THAT(published, SizeIs(1));
  // rfind from position 0 can match only at the start, which makes it a prefix test. The prefix is
  // ten characters long, so substr(10) below is the time alone.
  EXPECT_EQ(published[0].rfind("LoadLevel@", 0), 0u);
  EXPECT_NEAR(std::stof(published[0].substr(10)) - countUpEnd, 0.5f, 0.02f);
  EXPECT_EQ(win->CoinFX()->SpawnedCoins(), 20) << "one flight only";
}

// Spent, the continue button is dimmed but stays as solid as the screen around it while the
// coins fly: the fallen runner does not show through it.
TEST_F(WinScreenTest, AfterContinueTheButtonStaysSolidWhileTheCoinsFly) {
  Win(50, 1000);
  RunFor(1.2f);  // shown and faded in
  Press(*win->ContinueBtn());
  ASSERT_FALSE(win->ContinueBtn()->Interactable());
  RunFor(0.3f);
  std::vector<engine::UiDrawItem> items;
  engine::UiWalk::Build(items);
  // Counted because the loop would pass without checking anything if no item belonged to the
  // button. The piece named Shine is exempt from both the count and the alpha check.
  int pieces = 0;
  for (const engine::UiDrawItem& item : items)
    if (item.graphic->transform().IsChildOf(win->ContinueBtn()->transform()) &&
        item.graphic->sceneObject().Name() != "Shine") {
      ++pieces;
      EXPECT_FLOAT_EQ(item.color.a, 1.f) << item.graphic->sceneObject().Name();
    }
  EXPECT_EQ(pieces, 2) << "the plate and its caption";
}

TEST_F(WinScreenTest, ARewardOfZeroStillCountsUpAndLoadsTheNextLevel) {
  Win(0, 300);
  RunFor(0.8f);
  EXPECT_EQ(win->RewardValueText()->Text(), "+0");
  Press(*win->ContinueBtn());
  // LoadLevel is due 1.2 + 0.5 = 1.7 s after the press, even with nothing to count.
  RunFor(1.8f);
  EXPECT_EQ(WalletText(), "300");
  EXPECT_THAT(published, SizeIs(1));
}

TEST_F(WinScreenTest, TheNextAnnouncementAndShowRateUsHideIt) {
  for (bool byAnnouncement : {true, false}) {
    // Each pass wins anew, because the pass before it left the screen hidden.
    Win(50, 0);
    RunFor(0.8f);
    ASSERT_TRUE(win->IsActive());
    if (byAnnouncement)
      Announce(1);
    else
      SignalExt::Fire(Hub::ShowRateUs, RateUsRequest{});
    EXPECT_FALSE(win->IsActive());
    EXPECT_FALSE(win->Root()->ActiveInHierarchy());
    Press(*win->ContinueBtn());
    EXPECT_FALSE(win->CoinFX()->IsRunning()) << "a hidden screen takes no press";
  }
}

}  // namespace
