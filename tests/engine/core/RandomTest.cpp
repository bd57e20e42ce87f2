/*
 * Checks that seeding the shared random generator makes its sequence repeatable, and that float
 * and int ranges keep their bounds.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::Random;

class RandomTest : public testsupport::CleanStartTest {};

TEST_F(RandomTest, ASeedReplaysTheSameSequenceAndRangesHoldTheirBounds) {
  Random::InitState(42);
  std::vector<std::uint32_t> first;
  for (int i = 0; i < 8; ++i) first.push_back(Random::NextUInt());
  Random::InitState(42);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Random::NextUInt(), first[static_cast<size_t>(i)]);
  Random::InitState(43);
  EXPECT_NE(Random::NextUInt(), first[0]);

  std::set<int> ints;
  for (int i = 0; i < 2000; ++i) {
    const float f = Random::Range(-0.02f, 0.02f);
    ASSERT_GE(f, -0.02f);
    ASSERT_LE(f, 0.02f);
    // Over 2000 draws the set must hold 0, 1 and 2 but not 3. The empty range (5, 5) below returns
    // its minimum.
    ints.insert(Random::Range(0, 3));
  }
  EXPECT_EQ(ints, (std::set<int>{0, 1, 2})) << "the int form excludes its maximum";
  EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
