/*
 * Runs the pre-warmer that fills pools over several frames and watches the pool totals grow as the
 * host is stepped. StartWith sets the preload flag and adds the component while the scene is being
 * composed, and has already run one frame when it returns, so later frame counts start from the
 * second frame. Entries are walked from last to first, one per frame, and leave ObjectsToPreload
 * once their target is met.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "framework/pooling/PoolingExt.h"
#include "framework/pooling/PoolingPreWarmPerFrame.h"
#include "tests/framework/pooling/PoolingFixture.h"

namespace {

class PoolingPreWarmPerFrameTest : public PoolingFixture {
 protected:
  // The first frame, in which the pre-warmer starts, has run when this returns.
  void StartWith(PoolingPreWarmPerFrame::Content content, bool preloadOverTime = true) {
    // The flag is set before the component exists, so the first frame already sees the value the
    // case asked for.
    StartScene([&](engine::Scene& scene) {
      PoolingExt::SetShouldPreloadOverTime(preloadOverTime);
      preWarmer =
          &scene.CreateObject("PreWarmer").AddComponent<PoolingPreWarmPerFrame>(std::move(content));
    });
  }

  // Total copies of the template after each of the next `frames` frames.
  std::vector<int> TotalsOver(const engine::Template& source, int frames) {
    // The first value is read after one more frame, not at the moment of the call.
    std::vector<int> totals;
    for (int i = 0; i < frames; ++i) {
      host->Step(1);
      totals.push_back(genericPooler->GetTotalObjectCount(source));
    }
    return totals;
  }

  PoolingPreWarmPerFrame* preWarmer = nullptr;
};

TEST_F(PoolingPreWarmPerFrameTest, FillsAPoolABoundedNumberOfCopiesPerFrame) {
  StartWith({.cookObjects = {{&coin, 25, PoolType::GenericPooler}}, .skipFirstFrames = 2});

  EXPECT_EQ(genericPooler->GetTotalObjectCount(coin), 0);
  // No objectsPerFrame is given, so the default applies: 25 copies arrive as 10, 10 and 5, and the
  // total then stays at 25.
  EXPECT_EQ(TotalsOver(coin, 5), (std::vector<int>{10, 20, 25, 25, 25}));
  EXPECT_TRUE(preWarmer->ObjectsToPreload().empty());
  EXPECT_EQ(PoolOf(coin).AvailableElementsCount(), 25);
  EXPECT_FALSE(PoolOf(coin).AvailableElements().front()->sceneObject().ActiveSelf());
}

TEST_F(PoolingPreWarmPerFrameTest, SkipsTheFirstFramesAndTakesOneEntryPerFrameLastFirst) {
  StartWith({.cookObjects = {{&coin, 3, PoolType::GenericPooler}, {&gem, 3, PoolType::AutoPooler}},
             .objectsPerFrame = 2,
             .skipFirstFrames = 2});

  EXPECT_EQ(autoPooler->GetTotalObjectCount(gem), 0);
  host->Step(1);
  EXPECT_EQ(autoPooler->GetTotalObjectCount(gem), 2);  // the last entry goes first
  EXPECT_EQ(genericPooler->GetTotalObjectCount(coin), 0);
  // Each entry gets up to 2 copies on its turn. Gem reaches 2, then coin reaches 2, and a later
  // turn adds the last copy to each, for 3 and 3.
  host->Step(1);
  EXPECT_EQ(genericPooler->GetTotalObjectCount(coin), 2);
  host->Step(10);
  EXPECT_EQ(autoPooler->GetTotalObjectCount(gem), 3);
  EXPECT_EQ(genericPooler->GetTotalObjectCount(coin), 3);
  EXPECT_TRUE(autoPooler->PoolFor(gem)->AvailableElements().front()->UsesAutoPool());
  EXPECT_TRUE(preWarmer->ObjectsToPreload().empty());
}

TEST_F(PoolingPreWarmPerFrameTest, WithoutThePreloadFlagItCreatesNothingAndKeepsWaiting) {
  StartWith({.cookObjects = {{&coin, 5, PoolType::GenericPooler}}, .skipFirstFrames = 0},
            /*preloadOverTime=*/false);

  host->Step(30);
  EXPECT_EQ(genericPooler->GetTotalObjectCount(coin), 0);
  EXPECT_EQ(preWarmer->ObjectsToPreload().size(), 1u);

  // The entry was kept during the 30 idle frames, so raising the flag late still fills the pool.
  PoolingExt::SetShouldPreloadOverTime(true);
  host->Step(2);
  EXPECT_EQ(genericPooler->GetTotalObjectCount(coin), 5);
}

TEST_F(PoolingPreWarmPerFrameTest, CopiesInUseCountTowardTheTarget) {
  // Skipping three frames keeps the pre-warmer idle until the test has made its own ten copies.
  StartWith({.cookObjects = {{&coin, 10, PoolType::GenericPooler}}, .skipFirstFrames = 3});
  const std::vector<TestElement*> taken = TakeMany(coin, 10);
  for (int i = 0; i < 6; ++i) taken[static_cast<std::size_t>(i)]->Decommission();

  host->Step(5);

  // With 6 waiting and 4 in use, the total already meets the target of 10. Counting only the
  // waiting ones, as SustainPool does, would have made 4 more.
  EXPECT_EQ(CopiesOf(coin), 10);
  EXPECT_TRUE(preWarmer->ObjectsToPreload().empty());
}

TEST_F(PoolingPreWarmPerFrameTest, ATemplateListedTwiceWantsItsLaterCount) {
  StartWith(
      {.cookObjects = {{&coin, 2, PoolType::GenericPooler}, {&coin, 4, PoolType::GenericPooler}},
       .skipFirstFrames = 0});

  host->Step(6);

  // The later entry's 4 replaces the 2; the counts are not added up to 6.
  EXPECT_EQ(preWarmer->QuantityToSpawnFor(coin), 4);
  EXPECT_EQ(genericPooler->GetTotalObjectCount(coin), 4);
}

TEST_F(PoolingPreWarmPerFrameTest, AnEntryWithoutAPoolerTypeEndsTheRoutineWithAnError) {
  StartWith({.cookObjects = {{&coin, 3, PoolType::None}, {&gem, 3, PoolType::GenericPooler}},
             .objectsPerFrame = 2,
             .skipFirstFrames = 0});

  host->Step(10);

  EXPECT_EQ(LogLines().Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(LogLines().Contains("PoolType None"));
  // The entry walked before it keeps what it received; nothing more comes.
  EXPECT_EQ(genericPooler->GetTotalObjectCount(gem), 2);
}

}  // namespace
