/*
 * Runs the currency cheats through the debug panel by name and checks the balance and the signals
 * that follow. The fixture starts a headless host with its own scratch data folder, so that the
 * start-up hook registers the options. It then records balance changes and refresh requests as
 * text in one list, which lets a test compare their order as well as their number.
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
  void SetUp() override {
    CleanStartTest::SetUp();
    host = std::make_unique<engine::HeadlessHost>(engine::HostOptions{.dataDir = data.Path()});
    InstallPlayerProfile();
    // Both installs come before Start, because the cheats are registered by a hook that runs at
    // start-up.
    InstallDebugOptions();
    host->Start(nullptr);
    subscriptions.push_back(Hub::SoftCurrencyChanged.Subscribe(
        [this](std::int64_t balance) { signals.push_back(std::to_string(balance)); }));
    // Shares the list with the balance subscription, so a refresh published ahead of its balance
    // would show up as a wrong order.
    subscriptions.push_back(
        Hub::ForceRefreshSoftCurrency.Subscribe([this] { signals.push_back("refresh"); }));
  }
  void TearDown() override {
    // The subscriptions go first, as their callbacks write to this fixture, then the host, and the
    // base clean-up comes last.
    subscriptions.clear();
    host.reset();
    CleanStartTest::TearDown();
  }

  testsupport::ScratchFolder data{"knockline-debug"};
  std::unique_ptr<engine::HeadlessHost> host;
  std::vector<engine::Subscription> subscriptions;
  std::vector<std::string> signals;
};

TEST_F(DebugOptionsTest, TheStartUpHookRegistersTheCurrencyCheatsUnderTheirCategories) {
  ASSERT_NE(DebugOptions::Current(), nullptr);
  EXPECT_EQ(engine::DebugPanel::Categories(),
            (std::vector<std::string>{"+ Currency", "- Currency"}));
  // Four amounts, 1, 10, 100 and 1000, each with one option to add and one to remove.
  EXPECT_EQ(DebugOptions::Current()->Options().size(), 8u);
  EXPECT_EQ(DebugOptions::Current()->Options().front().name, "AddSoftCurrency");
}

// Every call publishes the balance it left, then asks for a refresh.
TEST_F(DebugOptionsTest, EachCheatChangesTheBalanceThenAsksForARefresh) {
  // One cheat called once for each entry of afterEachCall, starting from the balance in before.
  struct Case {
    const char* option;
    std::int64_t before;
    std::vector<std::int64_t> afterEachCall;
  };
  const Case cases[] = {
      {"+ Currency/AddSoftCurrency", 0, {1}},
      {"+ Currency/AddTenSoftCurrency", 5, {15}},
      {"+ Currency/AddHundredSoftCurrency", 5, {105}},
      {"+ Currency/AddThousandSoftCurrency", 5, {1005}},
      {"+ Currency/AddThousandSoftCurrency", 0, {1000, 2000, 3000, 4000}},
      {"- Currency/RemoveSoftCurrency", 5, {4}},
      {"- Currency/RemoveTenSoftCurrency", 15, {5}},
      {"- Currency/RemoveHundredSoftCurrency", 40, {0}},  // never below 0
      {"- Currency/RemoveThousandSoftCurrency", 1500, {500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " from " + std::to_string(c.before));
    PlayerProfile::SetSoftCurrency(c.before);
    // Cleared after the balance is set, so that whatever the setter publishes is not taken for the
    // cheat's own signals.
    signals.clear();
    std::vector<std::string> expected;
    for (const std::int64_t balance : c.afterEachCall) {
      engine::DebugPanel::Call(c.option);
      // Two entries for each call: four calls from 0 with a thousand each expect 1000, refresh,
      // 2000, refresh and so on, eight in all.
      expected.insert(expected.end(), {std::to_string(balance), "refresh"});
    }
    EXPECT_EQ(PlayerProfile::SoftCurrency(), c.afterEachCall.back());
    EXPECT_EQ(signals, expected);
  }
}

}  // namespace
