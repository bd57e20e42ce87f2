/*
 * Runs one progress bar frame by frame and checks where its fill stands during a glide, after an
 * instant change, on disabling and for a target out of range. The fixture builds the bar with a
 * speed of one fill unit per second, so the expected fill follows directly from the number of
 * frames stepped.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/ui/progress/ProgressBarBuilder.h"
#include "game/ui/progress/ProgressBarUI.h"
#include "tests/game/ui/PooledPieceTest.h"

namespace {

// Frames of 1/64 s add up exactly, so "after half a second" is a whole number of frames.
class ProgressBarTest : public PooledPieceTest {
 protected:
  ProgressBarTest() : PooledPieceTest(1.f / 64.f) {}
  void SetUp() override {
    PooledPieceTest::SetUp();
    bar = &ProgressBarBuilder::BuildProgressBar(*canvas, UiPlacement{}, 1.f);
  }
  ProgressBarUI* bar = nullptr;
};

TEST_F(ProgressBarTest, GlidesAtItsSpeedToTheTargetAndThenStopsUpdating) {
  bar->ProgressChanged(0.5f, false);
  Step(16);
  EXPECT_FLOAT_EQ(bar->Fill(), 0.25f) << "a quarter second at one fill unit per second";
  EXPECT_TRUE(bar->IsGliding());
  Step(16);
  EXPECT_FLOAT_EQ(bar->Fill(), 0.5f);
  EXPECT_FALSE(bar->IsGliding()) << "the frame that reaches the target ends the glide";

  bar->ProgressChanged(0.25f, false);
  // Eight frames are 0.125 s, so the fill drops from 0.5 to 0.375, halfway to the new target.
  Step(8);
  EXPECT_FLOAT_EQ(bar->Fill(), 0.375f) << "it glides down the same way";
}

TEST_F(ProgressBarTest, AnInstantChangeSetsTheFillAndEndsARunningGlide) {
  bar->ProgressChanged(1.f, false);
  Step(8);
  bar->ProgressChanged(0.75f, true);
  EXPECT_FLOAT_EQ(bar->Fill(), 0.75f);
  // A glide still running towards 1 would lift the fill above 0.75 in this frame.
  Step(1);
  EXPECT_FLOAT_EQ(bar->Fill(), 0.75f);
  EXPECT_FALSE(bar->IsGliding());
}

TEST_F(ProgressBarTest, DisablingStopsTheGlideWhereItStands) {
  bar->ProgressChanged(1.f, false);
  Step(16);
  bar->sceneObject().SetActive(false);
  // A glide that was still running would reach 0.5 in these frames.
  Step(16);
  EXPECT_FLOAT_EQ(bar->Fill(), 0.25f);
  EXPECT_FALSE(bar->IsGliding());
}

TEST_F(ProgressBarTest, ATargetBeyondTheFillsRangeIsHeldToItSoTheGlideEnds) {
  bar->ProgressChanged(3.f, false);
  // 64 frames cover the whole range from 0 to 1 and one more is slack. A glide still heading for 3
  // would be running here.
  Step(64 + 1);
  EXPECT_FLOAT_EQ(bar->Fill(), 1.f);
  EXPECT_FALSE(bar->IsGliding());
}

TEST_F(ProgressBarTest, TheGaugeIsAnEmptyHorizontalFillImage) {
  engine::Image& gauge = ProgressBarBuilder::BuildGauge(*canvas);
  EXPECT_EQ(gauge.Fill(), engine::FillMethod::Horizontal);
  EXPECT_FLOAT_EQ(gauge.FillAmount(), 0.f);
}

}  // namespace
