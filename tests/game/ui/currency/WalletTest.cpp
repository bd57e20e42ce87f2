/*
 * Checks the text a wallet panel shows against the balance in the player profile. The balance
 * reaches the panel in several ways: when it is enabled, on a profile change, on a forced refresh,
 * by SetValue and through the timed count-up. The cases set the profile, build a wallet on the
 * canvas and read its text through Shown, and the timed ones run frames against the game clock.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "framework/utility/text/StringCache.h"
#include "game/profile/PlayerProfile.h"
#include "game/ui/currency/CurrencyBuilder.h"
#include "game/ui/currency/SoftCurrencyPanel.h"
#include "tests/game/ui/PooledPieceTest.h"

namespace {

// Frames of 1/64 s: no frame falls on 0.4, 0.8 or 1.2 s, so each check has one answer.
class WalletTest : public PooledPieceTest {
 protected:
  // At 1/64 s the three times fall at 25.6, 51.2 and 76.8 frames. A power of two also adds up
  // exactly in a float, which 1/60 s does not: there 0.4 s would be frame 24, give or take
  // rounding.
  WalletTest() : PooledPieceTest(1.f / 64.f) {}

  // With false the panel leaves profile changes alone until a forced refresh.
  SoftCurrencyPanel& Build(bool updateByDefault = true) {
    return CurrencyBuilder::BuildWallet(*canvas, CurrencyLayout::kWallet, updateByDefault);
  }
  static std::string Shown(const SoftCurrencyPanel& wallet) { return wallet.ValueText().Text(); }
  // Runs frames until `seconds` have passed since `from`: the first frame at or after it.
  void RunUntil(float from, float seconds) {
    while (engine::Time::GameTime() - from < seconds) Step();
  }
};

TEST_F(WalletTest, TheCountUpWaitsThenRunsItsLengthAndEndsOnce) {
  struct Case {
    std::int64_t balance;
    std::int64_t added;
    const char* start;
    const char* half;  // truncated towards zero
  };
  // The start is the balance less the amount added. The half-way check falls on frame 52, at
  // 0.8125 s, 0.5156 of the way along a straight count: 1000 + 25.78 shows 1025, and -30 + 25.78 =
  // -4.22 shows -4, where rounding down would show -5.
  for (const Case& c : {Case{1050, 50, "1000", "1025"}, Case{20, 50, "-30", "-4"}}) {
    SCOPED_TRACE(c.balance);
    PlayerProfile::SetSoftCurrency(c.balance);
    SoftCurrencyPanel& wallet = Build();
    int completions = 0;
    engine::Subscription counted = wallet.AnimationComplete.Subscribe([&] { ++completions; });

    const float asked = engine::Time::GameTime();
    wallet.AnimateValuesToProfile(c.added);
    RunUntil(asked, 0.39f);
    EXPECT_EQ(Shown(wallet), c.start) << "the wait before the count-up";
    RunUntil(asked, 0.8f);
    EXPECT_EQ(Shown(wallet), c.half) << "half-way through its 0.8 s";
    // This stops on frame 76, at 1.1875 s, the last one before the end; the next stops on frame
    // 77, at 1.2031 s.
    RunUntil(asked, 1.18f);
    EXPECT_EQ(completions, 0);
    RunUntil(asked, 1.2f);
    EXPECT_EQ(Shown(wallet), std::to_string(c.balance));
    EXPECT_EQ(completions, 1) << "on the first frame at or after 1.2 s";
    // More frames after the end, to catch a second completion.
    Step(30);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(wallet.IsCountingUp());
  }
}

TEST_F(WalletTest, TheCountUpEndsExactlyOnBalancesAFloatCannotHold) {
  // 16777217 is the first whole number a float cannot hold: it would become 16777216, and the text
  // would be one short.
  const std::int64_t balance = (std::int64_t{1} << 24) + 1;
  PlayerProfile::SetSoftCurrency(balance);
  SoftCurrencyPanel& wallet = Build();
  wallet.AnimateValuesToProfile(1);
  Step(64 * 2);
  EXPECT_EQ(Shown(wallet), std::to_string(balance));
}

// Balances only grow, so the values a wallet shows are never the same for long: showing them
// must not keep anything per value (it once kept each one's text for good).
TEST_F(WalletTest, ShowingEverGrowingBalancesKeepsNothingPerValue) {
  SoftCurrencyPanel& wallet = Build();
  // The first value is shown before the cache is measured, so whatever a first showing may store
  // is in the baseline.
  wallet.SetValue(0);
  const std::size_t cached = Utility::StringCache::Cache().size();
  for (std::int64_t coins = 1; coins <= 5000; ++coins) wallet.SetValue(coins * 7);
  EXPECT_EQ(Utility::StringCache::Cache().size(), cached);
  EXPECT_EQ(Shown(wallet), "35000");
  wallet.SetValue(INT64_MAX);
  EXPECT_EQ(Shown(wallet), "9223372036854775807");
}

TEST_F(WalletTest, FollowsTheProfileByDefaultAndAlwaysOnAForcedRefresh) {
  struct Case {
    bool updateByDefault;
    const char* afterChange;
  };
  for (const Case& c : {Case{true, "75"}, Case{false, "10"}}) {
    SCOPED_TRACE(c.updateByDefault);
    PlayerProfile::SetSoftCurrency(10);
    SoftCurrencyPanel& wallet = Build(c.updateByDefault);
    wallet.SetValue(10);
    // No frame runs between this change and the check: a following wallet must show it at once.
    PlayerProfile::SetSoftCurrency(75);
    EXPECT_EQ(Shown(wallet), c.afterChange);
    SignalExt::Fire(Hub::ForceRefreshSoftCurrency);
    EXPECT_EQ(Shown(wallet), "75");
  }
}

TEST_F(WalletTest, ShowsTheProfileBalanceWhenEnabled) {
  PlayerProfile::SetSoftCurrency(320);
  SoftCurrencyPanel& wallet = Build();
  EXPECT_EQ(Shown(wallet), "320");
  wallet.sceneObject().SetActive(false);
  // Puts a wrong value in while the panel is off, so the 320 at the end can only come from
  // enabling it again.
  wallet.SetValue(1);
  wallet.sceneObject().SetActive(true);
  EXPECT_EQ(Shown(wallet), "320");
}

TEST_F(WalletTest, TheCoinIconSitsOnThePlatesLeftInsideTheTopRightCorner) {
  SoftCurrencyPanel& wallet = Build();
  const auto plate = wallet.GetComponent<engine::UiRect>()->ScreenRect();
  const auto icon = CurrencyBuilder::WalletIcon(wallet).ScreenRect();
  // Screen coordinates grow to the right and upwards on a 1080 by 1920 canvas, so the plate must
  // lie wholly in the top-right quarter.
  EXPECT_GT(plate.min.x, 1080.f / 2.f);
  EXPECT_GT(plate.min.y, 1920.f / 2.f);
  EXPECT_LE(plate.max.x, 1080.f);
  EXPECT_LE(plate.max.y, 1920.f);
  EXPECT_GE(icon.min.x, plate.min.x);
  EXPECT_LT(icon.max.x, (plate.min.x + plate.max.x) / 2.f);
}

}  // namespace
