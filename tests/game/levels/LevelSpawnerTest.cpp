/*
 * Checks how the catalogue driver picks a level, announces it and records its completion in the
 * player profile. A load signal runs to its end within the call, so these tests read the results
 * straight away without stepping a frame. The profile's progress, current and previous levels are
 * the input to the choice, and loading and completing write them back. The random pick is also
 * tested on its own, as a static function of the list, the previous level and a drawn number.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "framework/pooling/AutoPooler.h"
#include "framework/pooling/GenericPooler.h"
#include "framework/pooling/PoolingExt.h"
#include "framework/signals/SignalExt.h"
#include "game/levels/LevelSpawner.h"
#include "tests/framework/pooling/TestElement.h"
#include "tests/game/levels/LevelsTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The catalogue driver with the poolers its loads need.
class LevelSpawnerTest : public LevelsTest {
 protected:
  // Adds both poolers ahead of the spawner, as a load also empties the pools.
  void AddSpawner(const LevelList& list) {
    engine::Scene::Current().CreateObject("Pools").AddComponent<GenericPooler>();
    engine::Scene::Current().CreateObject("AutoPools").AddComponent<AutoPooler>();
    AddWired<LevelSpawner>("Levels", {.levelList = &list});
  }

  // A current level of -1 means that none is chosen, which is the state completing a level leaves
  // behind.
  static void SetProfile(int progress, int current, int previous = 0) {
    PlayerProfile::SetProgressLevel(progress);
    PlayerProfile::SetCurrentLevel(current);
    PlayerProfile::SetPreviousLevelPlayed(previous);
  }
};

// The profile before a load and the index the load must settle on.
struct SelectionCase {
  const char* name;
  LevelLooping afterCompletion;
  int progress;
  int current;
  int expected;  // the index loaded and left in CurrentLevel
};

class LevelSpawnerSelection : public LevelSpawnerTest,
                              public ::testing::WithParamInterface<SelectionCase> {};

// A catalogue of five levels.
TEST_P(LevelSpawnerSelection, LoadsTheChosenIndexAndAnnouncesTheProgress) {
  const SelectionCase& c = GetParam();
  TestCatalogue catalogue(5, c.afterCompletion);
  AddSpawner(catalogue.list);
  SetProfile(c.progress, c.current);

  SignalExt::Fire(Hub::LoadLevel);

  EXPECT_EQ(PlayerProfile::CurrentLevel(), c.expected);
  // The level data follows the index chosen, but the announced level number is the progress, which
  // keeps growing past the end of the catalogue.
  EXPECT_THAT(announced, ElementsAre(Announces(c.expected, c.progress, catalogue[c.expected])));
}

// With five levels, progress 2 is still inside the catalogue and is played whatever the current
// level says. From progress 5 on, a chosen level is kept, with 9 clamped to 4. Only when none is
// chosen does the looping rule decide: Repeat at progress 7 gives 7 modulo 5, which is 2, and
// AlwaysLast gives 4.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, LevelSpawnerSelection,
    ::testing::Values(
        // While levels remain that were never completed, the next one is played.
        SelectionCase{"NextUncompletedWhateverCurrentHeld", LevelLooping::Repeat, 2, 0, 2},
        SelectionCase{"ProgressBelowCurrent", LevelLooping::Repeat, 1, 4, 1},
        // Past the end: clamped to the last, which stays chosen until completed.
        SelectionCase{"CurrentPastTheEndIsClamped", LevelLooping::Repeat, 6, 9, 4},
        SelectionCase{"ChosenLevelPlayedAgain", LevelLooping::Random, 7, 1, 1},
        SelectionCase{"RepeatGoesRound", LevelLooping::Repeat, 7, -1, 2},
        SelectionCase{"AlwaysLast", LevelLooping::AlwaysLast, 7, -1, 4}),
    CaseName());

TEST_F(LevelSpawnerTest, RandomChoiceAvoidsThePreviousAndTheExcludedLevels) {
  // Previous level 2 and the listed 0 and 1 drop out of the five, which leaves 3 and 4.
  TestCatalogue catalogue(5, LevelLooping::Random, /*excludePrevious=*/true, {0, 1});
  AddSpawner(catalogue.list);
  std::set<int> chosen;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    engine::Random::InitState(seed);
    // Set again for each seed: the load stores its choice as the current level, and the next load
    // would simply play that one again.
    SetProfile(7, -1, /*previous=*/2);
    SignalExt::Fire(Hub::LoadLevel);
    chosen.insert(PlayerProfile::CurrentLevel());
    EXPECT_EQ(announced.back().ActualLevelIndex, PlayerProfile::CurrentLevel());
  }
  // Equality also demands that both remaining levels turn up within the forty seeds, so a pick
  // stuck on one of them fails.
  EXPECT_EQ(chosen, (std::set<int>{3, 4}));
}

// The arguments of one pick and the level it must return; drawn is the raw random value before the
// xorshift step.
struct RollCase {
  const char* name;
  bool excludePrevious;
  int previous;
  std::vector<int> excluded;
  std::uint32_t drawn;
  int expected;
};

class RollRandomLevelTest : public ::testing::TestWithParam<RollCase> {};

// A catalogue of five levels; 12345 after one xorshift step is 0.777 of 2^32.
TEST_P(RollRandomLevelTest, PicksByOneXorshiftStepOfTheDrawnValue) {
  const RollCase& c = GetParam();
  TestCatalogue catalogue(5, LevelLooping::Random, c.excludePrevious, c.excluded);
  EXPECT_EQ(LevelSpawner::RollRandomLevel(catalogue.list, c.previous, c.drawn), c.expected);
}

// The position is the fraction of 2^32 times the number of candidates, rounded down: 0.777 times 5
// is 3.89, so position 3; times 2 is 1.55, so 1; times 4 is 3.11, so 3. The position counts within
// the remaining candidates, which is why {3, 4} gives level 4.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, RollRandomLevelTest,
    ::testing::Values(
        // The worked example: candidates {0..4} give position 3, {3, 4} give position 1.
        RollCase{"AllFiveCandidates", false, 2, {}, 12345u, 3},
        RollCase{"PreviousAndListedExcluded", true, 2, {0, 1}, 12345u, 4},
        // Indices outside the catalogue are ignored: {0, 1, 2, 4} give position 3.
        RollCase{"ExclusionsOutsideIgnored", false, 0, {-1, 3, 9}, 12345u, 4},
        // The step keeps zero: the first candidate.
        RollCase{"ZeroDrawn", true, 0, {}, 0u, 1},
        // A value whose step is 2^32 - 1 lands on the last candidate, not past it.
        RollCase{"HighestStep", false, 0, {}, 0x5E6CFCE7u, 4}),
    CaseName());

TEST(RollRandomLevel, ExclusionsThatLeaveNoCandidateAreRefusedByName) {
  // Level 0 is barred as the previous one and level 1 by the list, so neither of the two remains.
  TestCatalogue catalogue(2, LevelLooping::Random, /*excludePrevious=*/true, {1});
  try {
    (void)LevelSpawner::RollRandomLevel(catalogue.list, 0, 12345u);
    FAIL() << "expected std::logic_error";
  } catch (const std::logic_error& e) {
    EXPECT_THAT(e.what(), HasSubstr("no candidate"));
    EXPECT_THAT(e.what(), HasSubstr("previous level 0"));
  }
}

TEST_F(LevelSpawnerTest, EveryLoadCleansUpThenGeneratesThenAnnounces) {
  TestCatalogue catalogue(5);
  AddSpawner(catalogue.list);
  engine::Template coin("Coin",
                        [](engine::SceneObject& root) { root.AddComponent<TestElement>(); });
  // Taken from the pool before the load, so the callbacks can see at which signal it has been
  // returned.
  TestElement& handedOut = PoolingExt::Pool<TestElement>(coin);
  std::vector<bool> handedOutAt;  // at Cleanup, at GenerateLevel
  std::vector<LevelData*> generated;
  // The handle is kept in a local so that the subscription lasts through the load.
  auto atCleanup =
      Hub::Cleanup.Subscribe([&] { handedOutAt.push_back(handedOut.IsCommissioned()); });
  auto atGenerate = Hub::GenerateLevel.Subscribe([&](LevelData* data) {
    handedOutAt.push_back(handedOut.IsCommissioned());
    generated.push_back(data);
  });
  SetProfile(2, 2);

  SignalExt::Fire(Hub::LoadLevel);

  EXPECT_THAT(published, ElementsAre("Cleanup", "GenerateLevel", "LevelGenerationCompleted"));
  EXPECT_THAT(handedOutAt, ElementsAre(true, false));  // the pools are emptied in between
  EXPECT_THAT(generated, ElementsAre(catalogue[2]));
}

TEST_F(LevelSpawnerTest, GameStartedAsksForALoad) {
  TestCatalogue catalogue(5);
  AddSpawner(catalogue.list);

  SignalExt::Fire(Hub::GameStarted);

  EXPECT_EQ(Count("LevelGenerationCompleted"), 1);
}

TEST_F(LevelSpawnerTest, ProgressOfOneCompletesTheLoadedLevelOnce) {
  TestCatalogue catalogue(5);
  AddSpawner(catalogue.list);
  SetProfile(3, 3);
  SignalExt::Fire(Hub::LoadLevel);
  ClearRecords();

  // NaN compares false with everything, so it must not pass for a completed level.
  for (float notComplete : {0.5f, 0.99f, std::nanf("")})
    SignalExt::Fire(Hub::LevelProgressChanged, notComplete);
  EXPECT_EQ(Count("LevelComplete"), 0);
  EXPECT_EQ(PlayerProfile::CurrentLevel(), 3);

  SignalExt::Fire(Hub::LevelProgressChanged, 1.f);
  SignalExt::Fire(Hub::LevelProgressChanged, 1.f);
  // Values above 1 count as complete too, but this level has already been completed, so neither
  // this nor the repeated 1 does anything more.
  SignalExt::Fire(Hub::LevelProgressChanged, 1.5f);

  EXPECT_EQ(Count("LevelComplete"), 1);
  EXPECT_EQ(PlayerProfile::PreviousLevelPlayed(), 3);
  // Completing level 3 leaves no level chosen and moves progress to 4, so the load below picks
  // level 4, still inside the catalogue of five.
  EXPECT_EQ(PlayerProfile::CurrentLevel(), -1);
  EXPECT_EQ(PlayerProfile::ProgressLevel(), 4);

  // The next load plays the next level and can be completed again.
  SignalExt::Fire(Hub::LoadLevel);
  SignalExt::Fire(Hub::LevelProgressChanged, 1.f);
  EXPECT_EQ(Count("LevelComplete"), 2);
  EXPECT_EQ(PlayerProfile::PreviousLevelPlayed(), 4);
  EXPECT_EQ(PlayerProfile::ProgressLevel(), 5);
}

TEST_F(LevelSpawnerTest, ProgressPublishedWhileCompletingDoesNotCompleteTwice) {
  TestCatalogue catalogue(5);
  AddSpawner(catalogue.list);
  SignalExt::Fire(Hub::LoadLevel);
  // Publishes full progress again from inside the completion signal, so the level has to count as
  // completed before that signal goes out.
  auto again =
      Hub::LevelComplete.Subscribe([] { SignalExt::Fire(Hub::LevelProgressChanged, 1.f); });

  SignalExt::Fire(Hub::LevelProgressChanged, 1.f);

  EXPECT_EQ(Count("LevelComplete"), 1);
  EXPECT_EQ(PlayerProfile::ProgressLevel(), 1);
}

TEST_F(LevelSpawnerTest, UnknownLoopingRuleFailsTheLoadBeforeAnythingIsAnnounced) {
  // A value outside the enum. Progress 7 with no level chosen makes the load consult the looping
  // rule; at a lower progress the bad value would not be reached.
  TestCatalogue catalogue(5, static_cast<LevelLooping>(3));
  AddSpawner(catalogue.list);
  SetProfile(7, -1);

  try {
    SignalExt::Fire(Hub::LoadLevel);
    FAIL() << "expected std::logic_error";
  } catch (const std::logic_error& e) {
    EXPECT_THAT(e.what(), HasSubstr("AfterCompletion 3 is not a LevelLooping"));
  }
  // The failed load leaves neither a signal nor a changed profile behind.
  EXPECT_TRUE(published.empty());
  EXPECT_EQ(PlayerProfile::CurrentLevel(), -1);
}

TEST(LevelList, RefusesAnEmptyCatalogueAndUnsetEntries) {
  EXPECT_THROW(LevelList({}), std::invalid_argument);
  LevelData only("Only");
  try {
    LevelList list({&only, nullptr});
    // The message has to give the position of the unset entry, counted from 0.
    FAIL() << "expected std::invalid_argument";
  } catch (const std::invalid_argument& e) {
    EXPECT_THAT(e.what(), HasSubstr("entry 1 is not set"));
  }
  LevelList list({&only});
  // The list hands back the very object it was given, not a copy.
  EXPECT_EQ(&list.At(0), &only);
  EXPECT_EQ(only.CompletionReward(), 50);
  EXPECT_THROW((void)list.At(1), std::out_of_range);
  EXPECT_THROW((void)list.At(-1), std::out_of_range);
}

}  // namespace
