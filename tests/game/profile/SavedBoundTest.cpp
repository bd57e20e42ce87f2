/*
 * Checks that SavedBound::Add keeps a sum within the bound's two ends, for 64-bit coins and a
 * 32-bit level, even where plain addition would overflow.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/profile/PlayerData.h"
#include "game/profile/SavedBound.h"

namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

TEST(SavedBoundTest, SumsStopAtTheEndsAndNeverOverflow) {
  constexpr SavedBound coins = PlayerDataBounds::SoftCurrency;  // 0 to 10^15
  struct Case {
    std::int64_t value, change, sum;
  };
  // In the last two rows the plain sums mislead in different ways: the lowest int64 minus 1 would
  // wrap to a huge positive number and stop at the top, while the highest plus the lowest is -1,
  // which stops at 0.
  const Case cases[] = {
      {1000, 50, 1050},
      {1000, -1000, 0},
      {10, -1000, 0},                                    // no balance below zero
      {999'999'999'999'990, 50, 1'000'000'000'000'000},  // stops at the top
      {1'000'000'000'000'000, kInt64Max, 1'000'000'000'000'000},
      {kInt64Max, 1, 1'000'000'000'000'000},  // past int64's end: no wrap to negative
      {kInt64Min, -1, 0},
      {kInt64Max, kInt64Min, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(coins.Add(c.value, c.change), c.sum) << c.value << " + " << c.change;
}

TEST(SavedBoundTest, ACounterAtItsTopStaysThereInItsOwnType) {
  constexpr SavedBound level = PlayerDataBounds::CurrentLevel;
  const std::int32_t top = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(level.Add(top, 1), 1'000'000);
  EXPECT_EQ(level.Add(std::int32_t{999'999}, 1), 1'000'000);
  EXPECT_EQ(level.Add(std::int32_t{1'000'000}, 1), 1'000'000);
  // The value is not raised to the bound before the change is added: -1 + 1 gives 0, where raising
  // it first would give 1.
  EXPECT_EQ(level.Add(std::int32_t{-1}, 1), 0);
}

}  // namespace
