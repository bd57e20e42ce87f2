#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/balance/ProgressionGoals.h"
#include "tests/app/balance/Played.h"

namespace {

// One seed's levels from 1, the strongest body going in of each as listed.
std::vector<LevelRecord> Strongest(const std::vector<int>& strongest) {
  std::vector<LevelRecord> levels;
  for (int level = 1; level <= int(strongest.size()); ++level)
    levels.push_back(Played(level, "stage", 1, 3, 0.5, {strongest[level - 1], 0}));
  return levels;
}

struct StretchCase {
  const char* name;
  std::vector<int> strongest;
  int upTo;
  int longest;
  friend void PrintTo(const StretchCase& c, std::ostream* os) { *os << c.name; }
};

class LongestStretchTest : public ::testing::TestWithParam<StretchCase> {};

TEST_P(LongestStretchTest, CountsTheLevelsInARowThatBroughtNoNewStrongest) {
  EXPECT_EQ(LongestStretchWithoutANewStrongest(Strongest(GetParam().strongest), GetParam().upTo),
            GetParam().longest);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LongestStretchTest,
    ::testing::Values(StretchCase{"RisingEveryLevel", {0, 1, 2, 3}, 4, 0},
                      StretchCase{"FlatFromTheStart", {3, 3, 3, 3}, 4, 3},
                      // a body lost to the places does not make the next one new
                      StretchCase{"AFallAndBackIsNoNewLevel", {2, 1, 2, 3, 3}, 5, 2},
                      StretchCase{"TheLongerOfTwo", {0, 0, 1, 1, 1, 2}, 6, 2},
                      StretchCase{"OnlyUpToTheLimit", {1, 2, 2, 2, 2, 2}, 3, 1}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Fifty levels that meet every goal: a new strongest every fifth level, a merge on offer in
// all lobbies but every tenth, three rows of five broken.
std::vector<LevelRecord> Fifty() {
  std::vector<LevelRecord> levels;
  for (int level = 1; level <= 50; ++level) {
    LevelRecord r = Played(level, "stage", 3, 5, 0.5, {1 + level / 5, 0});
    r.canMerge = level % 10 != 0;
    levels.push_back(r);
  }
  return levels;
}

std::vector<std::string> States(const std::vector<ProgressionGoal>& goals) {
  std::vector<std::string> states;
  for (const ProgressionGoal& goal : goals) states.push_back(goal.State());
  return states;
}

TEST(ProgressionGoalsTest, FiftyWellTunedLevelsMeetEveryGoal) {
  const std::vector<ProgressionGoal> goals =
      MeasureProgression({Seed(1, Fifty()), Seed(2, Fifty())});
  ASSERT_EQ(goals.size(), 4u);
  EXPECT_THAT(States(goals), ::testing::Each("met"));
  EXPECT_EQ(goals[0].figure, "level 40: 9, level 50: 11");
  EXPECT_EQ(goals[1].figure, "longest stretch without a new strongest: 4 levels");
  EXPECT_EQ(goals[2].figure, "lobbies offering a merge: 90%");  // 44 of levels 2 to 50
  EXPECT_EQ(goals[3].figure, "per level 60% (level 5) to 60% (level 5)");
}

// Seeds spoilt in one way. The worst seed decides the squad's goals, and its figure comes
// first; the rows' goal takes each level's median, so both seeds are spoilt for it.
struct SpoiltCase {
  const char* name;
  std::function<void(std::vector<LevelRecord>&)> spoil;
  bool bothSeeds;
  std::size_t goal;
  const char* figure;
  friend void PrintTo(const SpoiltCase& c, std::ostream* os) { *os << c.name; }
};

class SpoiltProgressionTest : public ::testing::TestWithParam<SpoiltCase> {};

TEST_P(SpoiltProgressionTest, FailsItsGoalOnly) {
  std::vector<LevelRecord> spoilt = Fifty();
  GetParam().spoil(spoilt);
  const std::vector<ProgressionGoal> goals =
      MeasureProgression({Seed(1, GetParam().bothSeeds ? spoilt : Fifty()), Seed(2, spoilt)});
  for (std::size_t i = 0; i < goals.size(); ++i)
    EXPECT_STREQ(goals[i].State(), i == GetParam().goal ? "not met" : "met") << goals[i].goal;
  EXPECT_EQ(goals.at(GetParam().goal).figure, GetParam().figure);
}

void SetStrongest(std::vector<LevelRecord>& levels, int from, int to, int strongest) {
  for (int level = from; level <= to; ++level) levels[level - 1].squadIn = {strongest};
}

INSTANTIATE_TEST_SUITE_P(
    Goals, SpoiltProgressionTest,
    ::testing::Values(
        SpoiltCase{"FlatFromLevel40", [](auto& levels) { SetStrongest(levels, 40, 50, 9); }, false,
                   0, "level 40: 9, level 50: 9-11 (10)"},
        SpoiltCase{"TenLevelsWithoutANewOne", [](auto& levels) { SetStrongest(levels, 20, 30, 5); },
                   false, 1, "longest stretch without a new strongest: 10 levels; seeds 4-10 (7)"},
        SpoiltCase{"FewLobbiesOffer",
                   [](auto& levels) {
                     for (int level = 2; level <= 7; ++level) levels[level - 1].canMerge = false;
                   },
                   false, 2, "lobbies offering a merge: 78%; seeds 78%-90% (84%)"},
        SpoiltCase{"ALevelTooEasy", [](auto& levels) { levels[29].rowsBroken = 5; }, true, 3,
                   "per level 60% (level 5) to 100% (level 30)"},
        SpoiltCase{"ALevelTooHard", [](auto& levels) { levels[11].rowsBroken = 1; }, true, 3,
                   "per level 20% (level 12) to 60% (level 5)"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A short report says which goals it cannot judge rather than calling them met or missed.
TEST(ProgressionGoalsTest, AShortReportLeavesTheLongGoalsUnmeasured) {
  std::vector<LevelRecord> twelve = Fifty();
  twelve.resize(12);
  const std::vector<ProgressionGoal> goals = MeasureProgression({Seed(1, twelve)});
  EXPECT_THAT(States(goals), ::testing::ElementsAre("not measured", "not measured", "met", "met"));
  EXPECT_EQ(goals[0].figure, "the seeds played 12 levels, it takes 50");
  EXPECT_EQ(goals[1].figure, "the seeds played 12 levels, it takes 40");
}

}  // namespace
