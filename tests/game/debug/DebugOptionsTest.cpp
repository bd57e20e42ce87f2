/*
 * Runs the currency cheats on a headless host with a scratch data folder and follows each change
 * into the profile's balance and the signals. Profile and cheats are installed before the host
 * starts, since the start is what runs their hooks. Balance changes and refresh requests land in
 * one shared list of strings, so the tests check their order as well as their number.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/HeadlessHost.h"
#include "engine/debug/DebugPanel.h"
#include "framework/signals/Hub.h"
#include "game/debug/DebugOptions.h"
#include "game/profile/PlayerProfile.h"
#include "tests/support/CleanStartTest.h"
#include "tests/support/ScratchFolder.h"

namespace {

// The cheats as the game has them: registered by their start-up hook, called by name as a
// script or the panel would.
class DebugOptionsTest : public testsupport::CleanStartTest {
 protected:
  // Subscribing comes after the start, so signals sent while the host starts up are not recorded.
  void SetUp() override {
    CleanStartTest::SetUp();
    host = std::make_unique<engine::HeadlessHost>(engine::HostOptions{.dataDir = data.Path()});
    InstallPlayerProfile();
    InstallDebugOptions();
    host->Start(nullptr);
    subscriptions.push_back(Hub::SoftCurrencyChanged.Subscribe(
        [this](std::int64_t balance) { signals.push_back(std::to_string(balance)); }));
    subscriptions.push_back(
        Hub::ForceRefreshSoftCurrency.Subscribe([this] { signals.push_back("refresh"); }));
  }
  // Subscriptions go first because their callbacks write into this fixture; the host goes before
  // the base class cleans up.
  void TearDown() override {
    subscriptions.clear();
    host.reset();
    CleanStartTest::TearDown();
  }

  // Declared before the host, and so destroyed after it: the folder outlives whatever uses it.
  testsupport::ScratchFolder data{"knockline-debug"};
  std::unique_ptr<engine::HeadlessHost> host;
  std::vector<engine::Subscription> subscriptions;
  std::vector<std::string> signals;
};

TEST_F(DebugOptionsTest, TheStartUpHookRegistersTheCurrencyCheatsUnderTheirCategories) {
  ASSERT_NE(DebugOptions::Current(), nullptr);
  // The vector comparison also fixes the order in which the panel lists the categories.
  EXPECT_EQ(engine::DebugPanel::Categories(),
            (std::vector<std::string>{"+ Currency", "- Currency"}));
  EXPECT_EQ(DebugOptions::Current()->Options().size(), 8u);
  EXPECT_EQ(DebugOptions::Current()->Options().front().name, "AddSoftCurrency");
}

// Calls go through the panel by "category/name", so a renamed option breaks this test even if its
// method still works.
TEST_F(DebugOptionsTest, EachCheatChangesTheBalanceThenAsksForARefresh) {
  struct Case {
    const char* option;
    std::int64_t before;
    std::int64_t after;
  };
  const Case cases[] = {
      {"+ Currency/AddSoftCurrency", 0, 1},
      {"+ Currency/AddTenSoftCurrency", 5, 15},
      {"+ Currency/AddHundredSoftCurrency", 5, 105},
      {"+ Currency/AddThousandSoftCurrency", 5, 1005},
      {"- Currency/RemoveSoftCurrency", 5, 4},
      {"- Currency/RemoveTenSoftCurrency", 15, 5},
      {"- Currency/RemoveHundredSoftCurrency", 40, 0},  // never below 0
      {"- Currency/RemoveThousandSoftCurrency", 1500, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    PlayerProfile::SetSoftCurrency(c.before);
    // Drops whatever setting the starting balance has published, leaving just the cheat's own
    // signals.
    signals.clear();
    engine::DebugPanel::Call(c.option);
    // Removing 100 from 40 would give -60; the balance stops at 0, and the signal below carries
    // that 0 too.
    EXPECT_EQ(PlayerProfile::SoftCurrency(), c.after);
    EXPECT_EQ(signals, (std::vector<std::string>{std::to_string(c.after), "refresh"}));
  }
}

// Calls the method directly instead of through the panel, and shows that repeated cheats add up
// with no signals merged or lost.
TEST_F(DebugOptionsTest, FourThousandsFromNothingGiveFourThousandWithTwoSignalsEach) {
  for (int i = 0; i < 4; ++i) DebugOptions::Current()->AddThousandSoftCurrency();
  EXPECT_EQ(PlayerProfile::SoftCurrency(), 4000);
  EXPECT_EQ(signals, (std::vector<std::string>{"1000", "refresh", "2000", "refresh", "3000",
                                               "refresh", "4000", "refresh"}));
}

}  // namespace
