/*
 * Feeds FrameTimes a hundred known frames and checks its percentiles, phase means and summary
 * text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/window/FrameTimes.h"

namespace {

using engine::FramePhase;
using engine::FrameTimes;

TEST(FrameTimesTest, PercentilesAreNearestRankOverTheFramesTotals) {
  FrameTimes times;
  EXPECT_EQ(times.Percentile(50), 0.0) << "nothing measured yet";
  // Totals 1..100 ms, each split over update and world.
  for (int i = 100; i >= 1; --i) times.Add({i * 0.25, i * 0.75, 0.0, 0.0});
  EXPECT_EQ(times.Count(), 100u);
  // Nearest rank picks the sample at ceil(p / 100 x 100), so p50 is the 50th smallest. The frames
  // were added in descending order, so the result cannot rely on insertion order.
  EXPECT_DOUBLE_EQ(times.Percentile(50), 50.0);
  EXPECT_DOUBLE_EQ(times.Percentile(99), 99.0);
  EXPECT_DOUBLE_EQ(times.Worst(), 100.0);
  EXPECT_DOUBLE_EQ(times.Percentile(0.1), 1.0);
  // The mean total is 50.5 ms; a quarter of it is 12.625, and the world's three quarters are
  // 37.875.
  EXPECT_DOUBLE_EQ(times.PhaseMean(FramePhase::Update), 12.625);
  EXPECT_THAT(times.Summary(),
              testing::StartsWith("frame times: 100 frames, p50 50.0 ms, p99 99.0 ms, worst "
                                  "100.0 ms; mean update 12.6, world 37.9, ui 0.0, present 0.0"));
}

}  // namespace
