#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/ui/screens/FailScreen.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/WinScreen.h"
#include "tests/game/ui/screens/ScreensFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class FailScreenTest : public ScreensFixture {
 protected:
  // Visual index 2 gives the label "Level 3". The recorder is cleared last because GameStarted is
  // itself recorded and would otherwise be counted with the buttons' signals.
  void FailLevel() {
    Announce(2);
    SignalExt::Fire(Hub::GameStarted);
    SignalExt::Fire(Hub::LevelFailed);
    published.clear();
  }
};

// Restart reloads the level; the lobby is asked for through the rate-us request, whose handler
// owes the transition, and the level is rebuilt for it. Either way the screen hides and takes
// no second press.
TEST_F(FailScreenTest, EachButtonTakesItsPathOncePerShowing) {
  struct Case {
    engine::Button* (FailScreen::*button)() const;
    std::vector<std::string> signals;
  };
  const Case cases[] = {{&FailScreen::RestartBtn, {"LoadLevel"}},
                        {&FailScreen::BackToLobbyBtn, {"ShowRateUs", "LoadLevel"}}};
  for (const Case& c : cases) {
    FailLevel();
    EXPECT_TRUE(fail->IsActive());
    EXPECT_FALSE(hud->IsActive()) << "the HUD fades out on a fail";
    EXPECT_TRUE(fail->Root()->ActiveInHierarchy());
    EXPECT_EQ(fail->LevelFailedText()->Text(), "Level 3 failed!");

    Press(*(fail->*c.button)());
    Press(*(fail->*c.button)());
    (fail->*c.button)()->Click();
    ASSERT_THAT(published, SizeIs(c.signals.size()));
    for (std::size_t i = 0; i < c.signals.size(); ++i)
      EXPECT_EQ(published[i].rfind(c.signals[i] + "@", 0), 0u) << published[i];
    EXPECT_FALSE(fail->IsActive());
    EXPECT_FALSE(fail->Root()->ActiveInHierarchy());
  }
  ASSERT_THAT(rateUsRequests, SizeIs(1));
  EXPECT_FALSE(rateUsRequests[0].IsCalledFromSettings);
  EXPECT_TRUE(rateUsRequests[0].ShouldTransitionToLobby);
}

TEST_F(FailScreenTest, AnAnnouncementHidesItWhenShownAndOnlyRelabelsItOtherwise) {
  FailLevel();
  Announce(5);
  EXPECT_FALSE(fail->IsActive());
  EXPECT_FALSE(fail->Root()->ActiveInHierarchy());
  EXPECT_EQ(fail->LevelFailedText()->Text(), "Level 6 failed!");

  Announce(6);  // inactive: the label changes, nothing else
  EXPECT_FALSE(fail->Root()->ActiveInHierarchy());
  EXPECT_EQ(fail->LevelFailedText()->Text(), "Level 7 failed!");
  SignalExt::Fire(Hub::ShowRateUs, RateUsRequest{.IsCalledFromSettings = true});
  EXPECT_FALSE(fail->IsActive());
}

TEST_F(FailScreenTest, ItsTitleDoesNotWearTheWinsColour) {
  // Told apart at a glance: a failure in a warm red, a win in gold.
  const glm::vec4 failed = fail->LevelFailedText()->Color();
  const glm::vec4 won = win->LevelCompleteText()->Color();
  EXPECT_GT(glm::distance(glm::vec3(failed), glm::vec3(won)), 0.3f);
  EXPECT_GT(failed.r, failed.g + 0.3f) << "it reads red";
}

}  // namespace
