#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/ui/progress/LevelProgressBarSingle.h"
#include "game/ui/progress/ProgressBarBuilder.h"
#include "game/ui/progress/ProgressBarUI.h"
#include "tests/game/ui/PooledPieceTest.h"

namespace {

class LevelProgressBarTest : public PooledPieceTest {
 protected:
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
    SignalExt::Fire(Hub::LevelGenerationCompleted,
                    LevelMetaData{.VisualLevelIndex = c.visualIndex});
    EXPECT_EQ(levelBar->_currentLevelText->Text(), c.current);
    EXPECT_EQ(levelBar->_nextLevelText->Text(), c.next);
  }
  const auto current = levelBar->_currentLevelText->Rect()->ScreenRect();
  const auto next = levelBar->_nextLevelText->Rect()->ScreenRect();
  EXPECT_LT(current.max.x, next.min.x) << "the current level on the left";
}

TEST_F(LevelProgressBarTest, GlidesWithTheRunAndEmptiesAtOnceForANewLevel) {
  ProgressBarUI& bar = *levelBar->_progressBar;
  SignalExt::Fire(Hub::LevelProgressChanged, 0.5f);
  Step(1);
  EXPECT_GT(bar.Fill(), 0.f);
  EXPECT_LT(bar.Fill(), 0.5f);
  Step(120);
  EXPECT_NEAR(bar.Fill(), 0.5f, 1e-6f) << "a glide ends once approximately there";
  EXPECT_FALSE(bar.IsGliding());

  SignalExt::Fire(Hub::GenerateLevel, nullptr);
  EXPECT_FLOAT_EQ(bar.Fill(), 0.f);

  SignalExt::Fire(Hub::LevelProgressChanged, 0.5f);
  Step(120);
  SignalExt::Fire(Hub::LevelGenerationCompleted, LevelMetaData{});
  EXPECT_FLOAT_EQ(bar.Fill(), 0.f) << "the stage driver's announcement empties it too";
  Step(1);
  EXPECT_FALSE(bar.IsGliding());
}

TEST_F(LevelProgressBarTest, AMissingContentReferenceIsNamedOnItsOwn) {
  struct Case {
    void (*clear)(LevelProgressBarSingle&);
    const char* message;
  };
  const Case cases[] = {
      {[](LevelProgressBarSingle& b) { b._progressBar = nullptr; }, "_progressBar is not set"},
      {[](LevelProgressBarSingle& b) { b._currentLevelText = nullptr; },
       "_currentLevelText is not set"},
      {[](LevelProgressBarSingle& b) { b._nextLevelText = nullptr; }, "_nextLevelText is not set"},
  };
  for (const Case& c : cases) {
    engine::SceneObject& root = engine::Scene::Current().CreateObject("Broken Bar", canvas);
    root.SetActive(false);
    root.AddComponent<engine::DestroyNotifier>();
    auto& broken = root.AddComponent<LevelProgressBarSingle>();
    broken._progressBar = levelBar->_progressBar;
    broken._currentLevelText = levelBar->_currentLevelText;
    broken._nextLevelText = levelBar->_nextLevelText;
    c.clear(broken);
    try {
      root.SetActive(true);
      ADD_FAILURE() << "accepted without " << c.message;
    } catch (const std::logic_error& e) {
      EXPECT_EQ(e.what(), std::string("LevelProgressBarSingle:: (Broken Bar) ") + c.message);
    }
    engine::Destroy(root);
  }
}

}  // namespace
