/*
 * Checks the segmented level bar, whose row of pooled segments is refreshed for an announced level
 * and filled stage by stage as progress arrives. The level bar turns progress into a count of full
 * segments, and the row fills that many from the left. The row tests announce a level first, then
 * compare the row's own list with the active children under its content and with the pool's total,
 * so a segment that is lost, duplicated or out of order shows up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/ui/progress/LevelProgressBarSegmented.h"
#include "game/ui/progress/ProgressBarBuilder.h"
#include "game/ui/progress/ProgressBarMultiSegmentUI.h"
#include "game/ui/progress/ProgressBarSegment.h"
#include "game/ui/progress/ProgressBarUI.h"
#include "tests/game/ui/PooledPieceTest.h"

namespace {

class SegmentedBarTest : public PooledPieceTest {
 protected:
  void SetUp() override {
    PooledPieceTest::SetUp();
    levelBar = &ProgressBarBuilder::BuildSegmentedLevelProgressBar(*canvas, 5);
    row = levelBar->ProgressBar();
  }

  void Announce() { SignalExt::Fire(Hub::LevelGenerationCompleted, LevelMetaData{}); }

  std::vector<float> Fills() const {
    std::vector<float> fills;
    for (const ProgressBarSegment* segment : row->Segments())
      fills.push_back(segment->Bar().Fill());
    return fills;
  }
  // The row's active children, in child order: what the layout shows, left to right.
  std::vector<ProgressBarSegment*> Shown() const {
    // Inactive children are skipped, so a segment waiting there for its next use does not count as
    // shown.
    std::vector<ProgressBarSegment*> shown;
    const engine::SceneObject& content = row->Content()->sceneObject();
    for (int i = 0; i < content.ChildCount(); ++i)
      if (content.Child(i).ActiveSelf())
        shown.push_back(content.Child(i).GetComponent<ProgressBarSegment>());
    return shown;
  }
  // The pool's total for the template. If it is still 5 after segments went back and were taken
  // again, no extra copy was made.
  int PooledCopies() const {
    return pooler->GetTotalObjectCount(ProgressBarBuilder::SegmentTemplate());
  }

  LevelProgressBarSegmented* levelBar = nullptr;
  ProgressBarMultiSegmentUI* row = nullptr;
};

TEST(FullSegmentsTest, CountsOnlySegmentsThatAreWhollyReached) {
  struct Case {
    int total;
    float progress;
    int full;
  };
  // The count is the floor of total times progress: 5 * 0.199 is 0.995 and gives 0, 5 * 0.999 is
  // 4.995 and gives 4. A row without stages gives 0, and so does a NaN, which needs a rule of its
  // own because converting it to an int is undefined in C++.
  for (const Case& c :
       {Case{5, 0.f, 0}, Case{5, 0.199f, 0}, Case{5, 0.2f, 1}, Case{5, 0.999f, 4}, Case{5, 1.f, 5},
        Case{0, 1.f, 0}, Case{5, std::numeric_limits<float>::quiet_NaN(), 0}})
    EXPECT_EQ(LevelProgressBarSegmented::FullSegments(c.total, c.progress), c.full)
        << c.total << " stages at " << c.progress;
}

TEST_F(SegmentedBarTest, AnAnnouncedLevelGetsAFreshEmptyRowOfItsStages) {
  Announce();
  EXPECT_THAT(Fills(), ::testing::ElementsAre(0.f, 0.f, 0.f, 0.f, 0.f));
  EXPECT_EQ(Shown(), row->Segments()) << "laid out in the row's order";
}

TEST_F(SegmentedBarTest, ProgressFillsTheFlooredCountOfSegmentsGliding) {
  Announce();
  SignalExt::Fire(Hub::LevelProgressChanged, 0.999f);
  EXPECT_THAT(Fills(), ::testing::Each(0.f)) << "the segments glide, none jumps";
  Step(60);
  // 0.999 of five stages floors to 4, so the last segment stays empty even when the glides are
  // over.
  EXPECT_THAT(Fills(), ::testing::ElementsAre(1.f, 1.f, 1.f, 1.f, 0.f));
  SignalExt::Fire(Hub::LevelProgressChanged, 1.f);
  Step(60);
  EXPECT_THAT(Fills(), ::testing::Each(1.f));
}

TEST_F(SegmentedBarTest, ShorteningTheRowHandsTheLastSegmentsBackAndLeavesTheRestEmpty) {
  Announce();
  // All five are filled first, so the zeros below prove that shortening the row emptied the
  // segments it kept.
  row->FillFirst(5, true, true);
  // A copy, not a reference: the row's list shrinks in the next call, and the two segments it
  // drops are still examined below.
  const std::vector<ProgressBarSegment*> five = row->Segments();
  row->SetSegmentCount(3);
  EXPECT_EQ(row->Segments(), std::vector<ProgressBarSegment*>(five.begin(), five.begin() + 3));
  EXPECT_THAT(Fills(), ::testing::Each(0.f));
  EXPECT_FALSE(five[3]->IsCommissioned());
  EXPECT_FALSE(five[4]->sceneObject().ActiveSelf());

  row->SetSegmentCount(5);
  EXPECT_EQ(PooledCopies(), 5) << "the waiting segments are taken again";
  EXPECT_EQ(Shown(), row->Segments()) << "segments taken again go to the row's end";
}

TEST_F(SegmentedBarTest, FillingMoreSegmentsThanTheRowHoldsFillsThemAll) {
  Announce();
  // Seven asked of a row of five has to stop at the fifth instead of running past the list.
  row->FillFirst(7, true, true);
  EXPECT_THAT(Fills(), ::testing::Each(1.f));
}

TEST_F(SegmentedBarTest, CleanupReturnsEverySegmentAndTheNextLevelReusesThem) {
  Announce();
  SignalExt::Fire(Hub::Cleanup);
  EXPECT_TRUE(row->Segments().empty());
  EXPECT_TRUE(Shown().empty());
  Announce();
  EXPECT_EQ(row->Segments().size(), 5u);
  // Five and not ten: the second row is made of the segments that the cleanup gave back.
  EXPECT_EQ(PooledCopies(), 5);
}

TEST_F(SegmentedBarTest, TheRowIsLaidOutLeftToRightInEqualCells) {
  Announce();
  const std::vector<ProgressBarSegment*>& segments = row->Segments();
  for (std::size_t i = 1; i < segments.size(); ++i) {
    const auto left = segments[i - 1]->GetComponent<engine::UiRect>()->ScreenRect();
    const auto right = segments[i]->GetComponent<engine::UiRect>()->ScreenRect();
    // The comparison is strict, so neighbours must have a gap between them and may not even touch.
    EXPECT_LT(left.max.x, right.min.x);
    EXPECT_NEAR(left.Size().x, right.Size().x, 0.01f);
  }
}

}  // namespace
