/*
 * Checks PlanBlock, which works out from the frames played and queued so far how many to skip and
 * how many to render next, so that the queue stays a fixed lead ahead of the speaker.
 */
#include <gtest/gtest.h>

#include "engine/audio/BlockPlan.h"

namespace engine {
namespace {

TEST(BlockPlan, KeepsTheQueueItsLeadAheadOfTheSpeaker) {
  struct Case {
    const char* what;
    std::uint64_t played, queued;
    std::uint64_t skip;
    std::size_t frames;
  };
  constexpr std::size_t kLead = 4000, kMax = 12000;
  // With 800 played the queue should reach 4800, so 4000 queued leaves 800 to render. With 10000
  // played and only 6000 queued, the 4000 frames missed are skipped and a full lead is rendered.
  const Case cases[] = {
      {"the first block fills the lead", 0, 0, 0, 4000},
      {"a frame later only what was played is topped up", 800, 4000, 0, 800},
      {"a full queue waits", 800, 4800, 0, 0},
      {"a queue past its lead (a slow speaker) waits", 800, 9000, 0, 0},
      {"a queue that ran dry starts again at the speaker", 10000, 6000, 4000, 4000},
      {"hours into the run", 200000000000, 200000000000, 0, 4000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BlockPlan plan = PlanBlock(c.played, c.queued, kLead, kMax);
    EXPECT_EQ(plan.skip, c.skip);
    EXPECT_EQ(plan.frames, c.frames);
  }
  EXPECT_EQ(PlanBlock(0, 0, 50000, kMax).frames, kMax)
      << "a lead past the cap is one block at a time";
}

}  // namespace
}  // namespace engine
