/*
 * Drives the single level bar through hub signals and checks the two numbers at its ends, its
 * glide, and the reset that a new level brings. The fixture builds the bar on the canvas its base
 * provides, so a test only has to fire a signal, step some frames and read the fill back. The last
 * test builds pieces with a reference left out and compares the exact text of the exception thrown
 * when their object is activated.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/ui/progress/LevelProgressBarSegmented.h"
#include "game/ui/progress/LevelProgressBarSingle.h"
#include "game/ui/progress/ProgressBarBuilder.h"
#include "game/ui/progress/ProgressBarMultiSegmentUI.h"
#include "game/ui/progress/ProgressBarSegment.h"
#include "game/ui/progress/ProgressBarUI.h"
#include "tests/game/ui/PooledPieceTest.h"

namespace {

class LevelProgressBarTest : public PooledPieceTest {
 protected:
  // The base goes first, since the builder dereferences its canvas.
  void SetUp() override {
    PooledPieceTest::SetUp();
    levelBar = &ProgressBarBuilder::BuildLevelProgressBar(*canvas);
  }
  LevelProgressBarSingle* levelBar = nullptr;
};

TEST_F(LevelProgressBarTest, ShowsTheLevelNumberAndTheNextAtItsEnds) {
  struct Case {
    int visualIndex;
    const char* current;
    const char* next;
  };
  for (const Case& c : {Case{0, "1", "2"}, Case{41, "42", "43"}}) {
    // The signal carries a zero-based index, so 41 must read 42 at the current end and 43 at the
    // next.
    SignalExt::Fire(Hub::LevelGenerationCompleted,
                    LevelMetaData{.VisualLevelIndex = c.visualIndex});
    EXPECT_EQ(levelBar->CurrentLevelText()->Text(), c.current);
    EXPECT_EQ(levelBar->NextLevelText()->Text(), c.next);
  }
  const auto current = levelBar->CurrentLevelText()->Rect()->ScreenRect();
  const auto next = levelBar->NextLevelText()->Rect()->ScreenRect();
  // The left label's far edge is held against the right label's near edge, so overlapping labels
  // fail as well as swapped ones.
  EXPECT_LT(current.max.x, next.min.x) << "the current level on the left";
}

TEST_F(LevelProgressBarTest, GlidesWithTheRunAndEmptiesAtOnceForANewLevel) {
  ProgressBarUI& bar = *levelBar->ProgressBar();
  SignalExt::Fire(Hub::LevelProgressChanged, 0.5f);
  Step(1);
  // One frame must move the fill off zero yet leave it short of the target, which tells a glide
  // from a jump.
  EXPECT_GT(bar.Fill(), 0.f);
  EXPECT_LT(bar.Fill(), 0.5f);
  Step(120);
  EXPECT_NEAR(bar.Fill(), 0.5f, 1e-6f) << "a glide ends once approximately there";
  EXPECT_FALSE(bar.IsGliding());

  // No frame is stepped between this signal and the check, so the bar has to empty within the
  // signal's own call.
  SignalExt::Fire(Hub::GenerateLevel, nullptr);
  EXPECT_FLOAT_EQ(bar.Fill(), 0.f);

  SignalExt::Fire(Hub::LevelProgressChanged, 0.5f);
  // Filled again first, since an already empty bar would prove nothing about the second signal.
  Step(120);
  SignalExt::Fire(Hub::LevelGenerationCompleted, LevelMetaData{});
  EXPECT_FLOAT_EQ(bar.Fill(), 0.f) << "the stage driver's announcement empties it too";
  Step(1);
  EXPECT_FALSE(bar.IsGliding());
}

// Every piece of the bars names a reference it was not handed when it is created, one field
// per message, rather than failing at its first use.
TEST_F(LevelProgressBarTest, AMissingReferenceIsNamedOnItsOwnWhenThePieceIsCreated) {
  using Single = LevelProgressBarSingle::Wiring;
  using Segments = ProgressBarMultiSegmentUI::Wiring;
  struct Case {
    std::function<void(engine::SceneObject&)> add;
    const char* message;
  };
  // A complete wiring taken from the working bar. Each single-bar case clears one field of it, so
  // only that field can be the one reported.
  const Single whole{.progressBar = levelBar->ProgressBar(),
                     .currentLevelText = levelBar->CurrentLevelText(),
                     .nextLevelText = levelBar->NextLevelText()};
  const auto single = [whole](void (*clear)(Single&)) {
    // Everything is captured by value because this adder runs later, from the loop below, and each
    // run edits its own copy of the wiring.
    return [whole, clear](engine::SceneObject& o) {
      Single wiring = whole;
      clear(wiring);
      o.AddComponent<LevelProgressBarSingle>(wiring);
    };
  };
  const Case cases[] = {
      {single([](Single& w) { w.progressBar = nullptr; }),
       "LevelProgressBarSingle:: (Broken Bar) _progressBar is not set"},
      {single([](Single& w) { w.currentLevelText = nullptr; }),
       "LevelProgressBarSingle:: (Broken Bar) _currentLevelText is not set"},
      {single([](Single& w) { w.nextLevelText = nullptr; }),
       "LevelProgressBarSingle:: (Broken Bar) _nextLevelText is not set"},
      {[](engine::SceneObject& o) {
         o.AddComponent<LevelProgressBarSegmented>(LevelProgressBarSegmented::Wiring{});
       },
       "LevelProgressBarSegmented:: (Broken Bar) _progressBar is not set"},
      {[](engine::SceneObject& o) { o.AddComponent<ProgressBarUI>(ProgressBarUI::Wiring{}); },
       "ProgressBarUI:: (Broken Bar) _fillImage is not set"},
      {[](engine::SceneObject& o) {
         o.AddComponent<ProgressBarSegment>(ProgressBarSegment::Wiring{});
       },
       "ProgressBarSegment:: (Broken Bar) _progressBar is not set"},
      {[](engine::SceneObject& o) {
         // Content gets the object's own transform so that the complaint is about the template;
         // the next case swaps the two.
         o.AddComponent<ProgressBarMultiSegmentUI>(Segments{.content = &o.transform()});
       },
       "ProgressBarMultiSegmentUI:: (Broken Bar) _segmentTemplate is not set"},
      {[](engine::SceneObject& o) {
         o.AddComponent<ProgressBarMultiSegmentUI>(
             Segments{.segmentTemplate = &ProgressBarBuilder::SegmentTemplate()});
       },
       "ProgressBarMultiSegmentUI:: (Broken Bar) _content is not set"},
  };
  for (const Case& c : cases) {
    engine::SceneObject& root = engine::Scene::Current().CreateObject("Broken Bar", canvas);
    // Inactive while the component is added, which puts the check off until the activation inside
    // the try block. An exception from the adding itself would not be caught here and would fail
    // the test.
    root.SetActive(false);
    root.AddComponent<engine::DestroyNotifier>();
    c.add(root);
    try {
      root.SetActive(true);
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const std::logic_error& e) {
      // The std::string makes this a comparison of text; two plain char pointers would be compared
      // by address.
      EXPECT_EQ(e.what(), std::string(c.message));
    }
    engine::Destroy(root);
  }
}

}  // namespace
