/*
 * Checks weighted picking: a roll is one random sample scaled by the sum of the chances, and the
 * first item in order of adding whose running total reaches it comes out. Each case seeds its own
 * CRandom, so the rolls repeat from run to run, and the captured log shows how zero chances and an
 * empty table are reported.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/utility/random/ProbabilityTable.h"
#include "tests/support/CleanStartTest.h"

namespace {

using Utility::CRandom;
using Utility::Probability::ProbabilityTable;

class ProbabilityTableTest : public testsupport::CleanStartTest {};

TEST_F(ProbabilityTableTest, RollPicksTheFirstItemWhoseRunningTotalReachesTheRoll) {
  ProbabilityTable<std::string> table;
  table.Add(1.f, "rare");
  table.Add(3.f, "common");
  // Seed 42's first sample is 0.668..., so the roll is 2.67 out of 4; seed 12345's is 0.0667...,
  // a roll of 0.27.
  CRandom high(42);
  // The running totals are 1 for "rare" and 4 for "common": 2.67 passes the first and stops at the
  // second, while 0.27 is within the first.
  EXPECT_EQ(table.Roll(high), "common");
  CRandom low(12345);
  EXPECT_EQ(table.Roll(low), "rare");
}

TEST_F(ProbabilityTableTest, ItemsComeUpInProportionToTheirChance) {
  ProbabilityTable<int> table;
  table.Add(1.f, 1);
  table.Add(3.f, 2);
  CRandom random(7);
  int seconds = 0;
  for (int i = 0; i < 10000; ++i) seconds += table.Roll(random) == 2;
  // Over 10000 rolls the share's standard deviation is about 0.0043, so a margin of 0.02 is more
  // than four of them.
  EXPECT_NEAR(seconds / 10000.0, 0.75, 0.02);
}

TEST_F(ProbabilityTableTest, ZeroChanceIsIgnoredWithAWarning) {
  ProbabilityTable<int> table;
  table.Add(0.f, 9);
  EXPECT_TRUE(
      LogLines().Contains("ProbabilityTable<int>:: Ignoring item 9 because it has zero chance"));
  table.Add(2.f, 4);
  CRandom random(1);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(table.Roll(random), 4);
}

TEST_F(ProbabilityTableTest, EmptyTableLogsAnErrorAndRollsTheAbsentValue) {
  ProbabilityTable<std::string> table;
  CRandom random(1);
  EXPECT_EQ(table.Roll(random), "");
  ASSERT_EQ(LogLines().Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(LogLines().Contains("ProbabilityTable<std::"));
  EXPECT_TRUE(LogLines().Contains(":: Table is empty"));

  table.Add(1.f, "x");
  table.Clear();
  EXPECT_EQ(table.Roll(random), "");
  // The count adds up: one error from the roll before the first Add, one from the roll after
  // Clear.
  EXPECT_EQ(LogLines().Count(engine::LogLevel::Error), 2u);
}

}  // namespace
