/*
 * Checks a stage's Level through the hub's signals: it sorts and cuts the profile's saved list,
 * follows which placed body is strongest, hides the others at game start and ends the level. Each
 * case that places bodies after adding a stage does so in that order, so the Level is there when
 * the squad's list is published. The outcome is read from the profile, the recorded signal names
 * and the bodies announced as strongest.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
#include "framework/signals/SignalExt.h"
#include "game/levels/Level.h"
#include "game/levels/TrackProgress.h"
#include "game/player/PlayerBody.h"
#include "game/templates/TemplateLibrary.h"
#include "tests/game/levels/LevelsTest.h"
#include "tests/support/game/TinyContent.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A stage's Level with bodies placed the way the squad places them: the squad's own list,
// published through SendSpawnedBodies.
class LevelTest : public LevelsTest {
 protected:
  void SetUp() override {
    LevelsTest::SetUp();
    // Bodies are kept in the order announced, so a repeated announcement of the same body shows up
    // as an extra entry.
    _strongestSubscription = Hub::UpdateStrongest.Subscribe(
        [this](PlayerBody* body) { strongestAnnounced.push_back(body); });
  }

  TemplateLibrary templates{testsupport::TinyContent(1)};

  Level& AddStage() {
    return AddWired<Level>("Stage", {});
  }

  // A standing copy of the game's body at the given level, from a squad of one model.
  PlayerBody& MakeBody(int level) {
    PlayerBody& body = *engine::Instantiate(templates.Body()).GetComponent<PlayerBody>();
    body.SetModelLevel(level);
    return body;
  }

  // Places bodies of these levels, in this order.
  void Place(const std::vector<int>& levels) {
    for (int level : levels) squad.push_back(&MakeBody(level));
    SignalExt::Fire(Hub::SendSpawnedBodies, &squad);
  }

  // Sets the level one below and lets IncreasingPower make the last step, so that the rise goes
  // through the body's own power-up: RiseTo(two, 6) sets 5, then rises to 6.
  static void RiseTo(PlayerBody& body, int level) {
    body.SetModelLevel(level - 1);
    body.IncreasingPower();
  }

  // Published by address, so it has to live through the whole case. Place appends to it, and a
  // second Place would publish the earlier bodies again.
  std::vector<PlayerBody*> squad;  // the squad's list object
  std::vector<PlayerBody*> strongestAnnounced;

 private:
  engine::Subscription _strongestSubscription;
};

TEST_F(LevelTest, SortsTheProfilesOwnListHighestFirstAndAsksForPlacementOnce) {
  std::vector<int>& saved = PlayerProfile::Bodies();
  saved = {2, 0, 5, 1};
  AddStage();

  SignalExt::Fire(Hub::LevelGenerationCompleted, LevelMetaData{});

  EXPECT_EQ(&PlayerProfile::Bodies(), &saved);
  EXPECT_THAT(saved, ElementsAre(5, 2, 1, 0));
  EXPECT_EQ(Count("BodiesUpdated"), 1);
}

TEST_F(LevelTest, OnlyAHigherLevelTakesOverAsTheStrongest) {
  Level& stage = AddStage();
  Place({5, 2, 1});
  SignalExt::Fire(Hub::UpdateMaxLevel, 10);  // above every level risen to here
  PlayerBody& five = *squad[0];
  PlayerBody& two = *squad[1];
  PlayerBody& one = *squad[2];
  EXPECT_THAT(strongestAnnounced, ElementsAre(&five));

  RiseTo(one, 5);  // level with the strongest: no change
  EXPECT_THAT(strongestAnnounced, ElementsAre(&five));

  RiseTo(two, 6);
  EXPECT_THAT(strongestAnnounced, ElementsAre(&five, &two));
  EXPECT_EQ(stage.Strongest(), &two);

  // At 6 this body only ties with two, so the third announcement comes from the rise to 7 alone.
  RiseTo(five, 6);
  RiseTo(five, 7);
  EXPECT_THAT(strongestAnnounced, ElementsAre(&five, &two, &five));
}

TEST_F(LevelTest, GameStartedHidesEveryBodyButTheStrongest) {
  AddStage();
  Place({5, 2, 1});
  // Moves the lead away from the first entry, so that hiding all but the first body would fail the
  // case.
  RiseTo(*squad[1], 6);

  SignalExt::Fire(Hub::GameStarted);

  EXPECT_FALSE(squad[0]->sceneObject().ActiveSelf());
  EXPECT_TRUE(squad[1]->sceneObject().ActiveSelf());
  EXPECT_FALSE(squad[2]->sceneObject().ActiveSelf());
}

TEST_F(LevelTest, PlacementCutsTheProfilesListToThePlacedBodies) {
  std::vector<int>& saved = PlayerProfile::Bodies();
  saved = {5, 4, 3, 2, 1};
  AddStage();

  // Five entries are saved but three bodies are placed, so the tail 2, 1 is dropped from the same
  // list object.
  Place({5, 4, 3});

  EXPECT_EQ(&PlayerProfile::Bodies(), &saved);
  EXPECT_THAT(saved, ElementsAre(5, 4, 3));
}

TEST_F(LevelTest, AnEmptySquadNamesNoStrongestAndStartsWithoutHiding) {
  PlayerProfile::Bodies().clear();
  Level& stage = AddStage();

  Place({});
  SignalExt::Fire(Hub::GameStarted);

  EXPECT_THAT(strongestAnnounced, IsEmpty());
  EXPECT_EQ(stage.Strongest(), nullptr);
}

TEST_F(LevelTest, AStageGoneNoLongerFollowsTheBodiesThatOutliveIt) {
  Level& stage = AddStage();
  Place({5, 2});
  engine::Destroy(stage.sceneObject());
  // The destruction takes effect in this frame, before the surviving bodies rise.
  host->Step(1);

  RiseTo(*squad[1], 6);
  SignalExt::Fire(Hub::GameStarted);

  // A Level still listening would have announced the second body at 6 and then hidden the first
  // one.
  EXPECT_THAT(strongestAnnounced, ElementsAre(squad[0]));
  EXPECT_TRUE(squad[0]->sceneObject().ActiveSelf());
}

TEST_F(LevelTest, CompleteAndFailEndTheLevel) {
  Level& stage = AddStage();
  PlayerProfile::SetCurrentLevel(4);

  stage.CompleteThisLevel();
  EXPECT_EQ(PlayerProfile::CurrentLevel(), 5);
  EXPECT_THAT(published, ElementsAre("LevelComplete"));

  // Completing moved the level number from 4 to 5; failing publishes its own signal and leaves the
  // number alone.
  stage.FailThisLevel();
  EXPECT_EQ(PlayerProfile::CurrentLevel(), 5);
  EXPECT_THAT(published, ElementsAre("LevelComplete", "LevelFailed"));
}

// The stage's parts come in their wiring when made: the flag as given, and a track progress
// without its Level names it.
TEST_F(LevelTest, AStagesPartsAreHandedInWhenMade) {
  EXPECT_TRUE(AddWired<Level>("Tutorial Stage", {.isTutorial = true}).IsTutorial());
  EXPECT_FALSE(AddStage().IsTutorial());
  try {
    AddWired<TrackProgress>("Track", {.trackLength = 10.f});
    ADD_FAILURE() << "created without its Level";
  } catch (const std::logic_error& e) {
    EXPECT_THAT(e.what(), HasSubstr("(Track) level is not set"));
  }
}

}  // namespace
