/*
 * Checks the mapping from platform finger ids to small slot numbers, 1 to 9, with -1 for no slot.
 * Finger looks an id up and assigns a slot only when told the finger is down; Release takes the
 * slot number, not the id.
 */
#include "engine/input/FingerSlots.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace engine {
namespace {

TEST(FingerSlots, EachFingerKeepsItsSlotUntilItLifts) {
  FingerSlots slots;
  EXPECT_EQ(slots.Finger(-1, false), -1) << "a finger that is not down has no slot";
  const std::int64_t big = std::int64_t{1} << 40;  // the platform's ids are not small
  EXPECT_EQ(slots.Finger(big, true), 1);
  EXPECT_EQ(slots.Finger(7, true), 2);
  EXPECT_EQ(slots.Finger(big, false), 1);
  EXPECT_EQ(slots.Finger(big, true), 1) << "a second down of a held finger is the same finger";
  slots.Release(1);
  EXPECT_EQ(slots.Finger(big, false), -1);
  // Freeing slot 1 does not shift the others: finger 7 keeps slot 2.
  EXPECT_EQ(slots.Finger(99, true), 1) << "the first free slot is reused";
  EXPECT_EQ(slots.Finger(7, false), 2);
}

TEST(FingerSlots, FingersPastTheNinthAreIgnoredUntilOneLifts) {
  FingerSlots slots;
  for (int id = 0; id < 9; ++id) EXPECT_EQ(slots.Finger(100 + id, true), id + 1);
  EXPECT_EQ(slots.Finger(200, true), -1);
  slots.Release(0);   // no such finger: nothing freed
  slots.Release(10);
  EXPECT_EQ(slots.Finger(200, true), -1);
  // Slot 5 belonged to id 104.
  slots.Release(5);
  EXPECT_EQ(slots.Finger(200, true), 5);
}

}  // namespace
}  // namespace engine
