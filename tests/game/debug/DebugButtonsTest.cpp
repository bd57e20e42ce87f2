/*
 * Presses the two debug buttons on a test canvas and records the signals they publish. The fixture
 * counts level failures and collects each progress value, so the tests judge the buttons by what
 * other code would hear. Both buttons keep state between presses, and a level signal starts them
 * afresh: the announcement for the fail button, the generate signal for the progress one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/debug/DebugButtons.h"
#include "game/debug/ForceFailLevelBtn.h"
#include "game/debug/IncrementLevelProgressBtn.h"
#include "tests/game/ui/UiPieceTest.h"

namespace {

class DebugButtonsTest : public UiPieceTest {
 protected:
  void SetUp() override {
    UiPieceTest::SetUp();
    // The base SetUp has to come first, since the buttons are built on its canvas.
    buttons = BuildDebugButtons(*canvas);
    subscriptions.push_back(Hub::LevelFailed.Subscribe([this] { ++fails; }));
    subscriptions.push_back(
        Hub::LevelProgressChanged.Subscribe([this](float p) { progress.push_back(p); }));
  }
  void TearDown() override {
    // The callbacks write to this fixture, so they are dropped before the base takes its part
    // down.
    subscriptions.clear();
    UiPieceTest::TearDown();
  }
  static void Announce() { SignalExt::Fire(Hub::LevelGenerationCompleted, LevelMetaData{}); }

  DebugButtons buttons;
  std::vector<engine::Subscription> subscriptions;
  int fails = 0;
  std::vector<float> progress;
};

TEST_F(DebugButtonsTest, TheFailButtonFailsOncePerAnnouncedLevel) {
  const engine::Button& button = *buttons.forceFail->Button();
  Press(button);
  // The second press finds the button no longer interactable and adds no failure.
  Press(button);
  EXPECT_EQ(fails, 1);
  EXPECT_FALSE(button.Interactable());

  Announce();
  Press(button);
  EXPECT_EQ(fails, 2);
}

TEST_F(DebugButtonsTest, TwentyProgressPressesEndAtExactlyOneAndTheNextLevelStartsAgain) {
  const engine::Button& button = *buttons.incrementProgress->Btn();
  for (int i = 0; i < 22; ++i) Press(button);
  ASSERT_EQ(progress.size(), 20u);  // nothing more once at 1
  for (std::size_t i = 0; i < progress.size(); ++i)
    EXPECT_NEAR(progress[i], 0.05f * static_cast<float>(i + 1), 1e-5f) << "press " << i + 1;
  // Compared exactly, unlike the steps above: twenty additions of 0.05 in floats may miss 1
  // slightly, and the last value has to be 1 itself.
  EXPECT_EQ(progress.back(), 1.f);

  SignalExt::Fire(Hub::GenerateLevel, nullptr);
  Press(button);
  EXPECT_NEAR(progress.back(), 0.05f, 1e-6f);
}

}  // namespace
