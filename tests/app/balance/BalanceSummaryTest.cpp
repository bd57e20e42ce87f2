/*
 * Checks how seed runs are boiled down: a list of values to a Spread, and the runs to one summary
 * per level or per stage, with a verdict when all runs share a telling outcome. Spread's three
 * values stand in the order least, median, greatest. Spreads are compared exactly, so the inputs
 * must be figures that come through the median without rounding trouble.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/balance/BalanceSummary.h"
#include "tests/app/balance/Played.h"

namespace {

using ::testing::ElementsAre;

struct SpreadCase {
  const char* name;
  std::vector<double> values;
  Spread spread;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
  // instead of the raw bytes of the struct.
  friend void PrintTo(const SpreadCase& c, std::ostream* os) { *os << c.name; }
};

class SpreadTest : public ::testing::TestWithParam<SpreadCase> {};

// The values come unsorted in some cases, so the median must not depend on their order: 3, 1, 2
// gives 2, and 4, 1, 2, 3 gives (2 + 3) / 2 = 2.5.
TEST_P(SpreadTest, IsTheRangeAndTheMedian) {
  EXPECT_EQ(SpreadOf(GetParam().values), GetParam().spread);
}

INSTANTIATE_TEST_SUITE_P(Values, SpreadTest,
                         ::testing::Values(SpreadCase{"One", {4.0}, {4.0, 4.0, 4.0}},
                                           SpreadCase{"OddCount", {3.0, 1.0, 2.0}, {1.0, 2.0, 3.0}},
                                           // an even count: the middle two's mean
                                           SpreadCase{
                                               "EvenCount", {4.0, 1.0, 2.0, 3.0}, {1.0, 2.5, 4.0}},
                                           SpreadCase{"AllEqual", {0.5, 0.5}, {0.5, 0.5, 0.5}}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(BalanceSummaryTest, ALevelTalliesTheSeedsThatReachedIt) {
  const std::vector<LevelSummary> levels = SummariseLevels(ThreeSeeds());
  // Fatal on a wrong size, because the lines below index up to levels[2].
  ASSERT_EQ(levels.size(), 3u);
  const LevelSummary& first = levels[0];
  EXPECT_EQ(first.level, 1);
  EXPECT_THAT(first.stages, ElementsAre("first"));
  EXPECT_EQ(first.runs, 3);
  EXPECT_EQ(first.strongestIn, (Spread{1, 2, 3}));
  // Squad sizes, not strengths: {1, 0}, {2} and {3, 3, 1} hold 2, 1 and 3 bodies.
  EXPECT_EQ(first.squadIn, (Spread{1, 2, 3}));
  EXPECT_EQ(first.rowsBroken, (Spread{1, 1, 2}));
  EXPECT_EQ(first.progress, (Spread{0.5, 0.6, 0.7}));
  EXPECT_EQ(first.verdict, "");
  // Seed 3 stopped after level 2, so it is left out of the count rather than tallied as a zero.
  EXPECT_EQ(levels[2].runs, 2);
  // The stages stand in the order the seeds brought them, not by name: seed 1 played "last", seed
  // 2 "first".
  EXPECT_THAT(levels[2].stages, ElementsAre("last", "first"));
  // Each run against its own stage's rows: 2 of 2 and 3 of 3.
  EXPECT_EQ(levels[2].verdict,
            "every run broke every row, the wall too: it asks nothing of the player");
}

// The designer's flags, each with its reason: a level nobody gets through a row of, and one
// every run clears as far as a run can (the last row is a wall outside fever) or whole.
struct VerdictCase {
  const char* name;
  // A verdict needs every seed to agree: {0, 1} gets none, though one run broke nothing. {3, 2}
  // gets the milder "before the wall" text, since two rows is what both runs managed.
  std::vector<int> rowsBroken;  // per seed, of three rows
  const char* verdict;
  friend void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.name; }
};

class BalanceVerdictTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(BalanceVerdictTest, SaysWhatEveryRunHadInCommon) {
  std::vector<SeedRun> runs;
  // One run per entry, seeds numbered from 1, all on the same level and stage. That leaves one
  // level summary and one stage summary over the same runs, so both must reach the same verdict.
  for (int broken : GetParam().rowsBroken)
    runs.push_back(
        Seed(static_cast<std::uint32_t>(runs.size() + 1), {Played(1, "stage", broken, 3, 0.5)}));
  EXPECT_EQ(SummariseLevels(runs).at(0).verdict, GetParam().verdict);
  EXPECT_EQ(SummariseStages(runs).at(0).verdict, GetParam().verdict);
}

INSTANTIATE_TEST_SUITE_P(
    RowsBroken, BalanceVerdictTest,
    ::testing::Values(
        VerdictCase{"None", {0, 0},
                    "no run broke a row: too hard for the bot, its first row stopped every run"},
        VerdictCase{"SomeRunsNone", {0, 1}, ""}, VerdictCase{"Some", {1, 2}, ""},
        VerdictCase{"UpToTheWall", {2, 2},
                    "every run broke every row before the wall: it asks nothing of the player"},
        VerdictCase{"UpToOrThroughTheWall", {3, 2},
                    "every run broke every row before the wall: it asks nothing of the player"},
        VerdictCase{"Every", {3, 3},
                    "every run broke every row, the wall too: it asks nothing of the player"}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
