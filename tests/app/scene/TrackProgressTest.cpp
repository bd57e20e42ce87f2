/*
 * Checks a run's progress twice over: the bare formula against a table of cases, then the values
 * the composed game publishes while a body runs. The fixture records each published value beside
 * the runner's place on the stage, so the two lists match index by index. A test sets its runner
 * before play starts, because the recorder reads that pointer at each publication.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Subscription.h"
#include "framework/signals/Hub.h"
#include "game/content/StageDef.h"
#include "game/levels/Level.h"
#include "game/levels/TrackProgress.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"
#include "tests/support/game/GameScenario.h"

namespace {

TEST(TrackProgressFormulaTest, RisesFromTheStartAndIsOneOnlyFromTheEndOn) {
  struct Case {
    float startZ;
    float endZ;
    float z;
    float progress;
  };
  // The largest float below 100, one rounding step short of the end.
  const float justShort = std::nextafter(100.f, 0.f);
  // From 4 to 100 the span is 96, so z 52 is 48 of it, or 0.5; places outside the span clamp to 0
  // or 1. Where start and end coincide, 99 gives 0 and 100 gives 1.
  for (const Case& c :
       {Case{4.f, 100.f, 4.f, 0.f}, Case{4.f, 100.f, 0.f, 0.f}, Case{4.f, 100.f, 52.f, 0.5f},
        Case{4.f, 100.f, 100.f, 1.f}, Case{4.f, 100.f, 250.f, 1.f}, Case{100.f, 100.f, 99.f, 0.f},
        Case{100.f, 100.f, 100.f, 1.f}})
    EXPECT_FLOAT_EQ(TrackProgress::Progress(c.startZ, c.endZ, c.z), c.progress)
        << c.startZ << " to " << c.endZ << " at " << c.z;
  // EXPECT_FLOAT_EQ forgives a few rounding steps, so staying below 1 needs a strict comparison.
  EXPECT_LT(TrackProgress::Progress(4.f, 100.f, justShort), 1.f);
}

// The run's progress as the composed game publishes it, with where the runner was each time.
class TrackProgressTest : public GameScenario {
 protected:
  void Listen() {
    _listening = Hub::LevelProgressChanged.Subscribe([this](float p) {
      progress.push_back(p);
      // Taken in the stage's own space, so it compares with the track's length.
      runnerZ.push_back(
          Stage().transform().InverseTransformPoint(runner->transform().Position()).z);
    });
  }
  bool Completed() const {
    return std::any_of(published.begin(), published.end(),
                       [](const std::string& s) { return s.rfind("LevelComplete", 0) == 0; });
  }
  // Looks for a neighbouring pair that fails to grow, so a repeated value counts as not rising. An
  // empty list passes.
  static bool Rising(const std::vector<float>& values) {
    return std::adjacent_find(values.begin(), values.end(), std::greater_equal<float>()) ==
           values.end();
  }

  PlayerBody* runner = nullptr;
  std::vector<float> progress;
  std::vector<float> runnerZ;

 private:
  engine::Subscription _listening;
};

TEST_F(TrackProgressTest, ARunStoppedByARowRisesButNeverReachesOne) {
  StartGame({0, 0, 0});
  runner = &Strongest();
  Listen();
  RunFor(1.f);
  EXPECT_TRUE(progress.empty()) << "nothing before the run";
  PressPlay();
  ASSERT_TRUE(RunUntil([&] { return Completed(); }, 60.f));
  ASSERT_FALSE(progress.empty());
  EXPECT_TRUE(Rising(progress));
  EXPECT_GT(progress.front(), 0.f);
  EXPECT_LT(progress.back(), 1.f);
  const std::size_t atStop = progress.size();
  RunFor(1.f);
  EXPECT_EQ(progress.size(), atStop) << "a finished run publishes nothing more";
}

TEST_F(TrackProgressTest, AnOpenTrackReachesOneExactlyAtItsEnd) {
  StartGame({0, 0, 0});
  runner = &Strongest();
  // The rows step out of the way, beyond the track's end: the body runs the whole track.
  StageObject({"Rows"}).transform().SetLocalPosition({0.f, 0.f, 10000.f});
  Listen();
  PressPlay();
  ASSERT_TRUE(RunUntil([&] { return !progress.empty() && progress.back() == 1.f; }, 120.f));
  EXPECT_TRUE(Rising(progress));
  EXPECT_GE(runnerZ.back(), StageDefinition().track.length);
  // The publication before the last still came from short of the end.
  EXPECT_LT(runnerZ[runnerZ.size() - 2], StageDefinition().track.length);
  EXPECT_LT(progress[progress.size() - 2], 1.f);
  const std::size_t atEnd = progress.size();
  // Nothing is left to stop it there: the run ends at the end, as a row's stop ends it.
  EXPECT_TRUE(runner->HasFallen());
  EXPECT_EQ(PublishedCount("LevelComplete"), 1);
  EXPECT_EQ(PlayerProfile::CurrentLevel(), 1);
  const float stoppedAt = runner->transform().Position().z;
  RunFor(1.f);
  EXPECT_EQ(progress.size(), atEnd) << "one publication of 1";
  EXPECT_NEAR(runner->transform().Position().z, stoppedAt, 1e-3f) << "steering stopped";
}

}  // namespace
