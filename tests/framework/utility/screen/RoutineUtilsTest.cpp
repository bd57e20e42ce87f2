/*
 * Checks a waiting routine that runs on a component and reports through callbacks: one at the end
 * and, in the longer form, one per interval. The fixture counts the ends and collects the reported
 * times, while the host moves game time on. Run times are chosen to fall between the expected
 * ticks, so rounding to whole frames does not decide a result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "framework/utility/screen/RoutineUtils.h"
#include "tests/support/HostedTest.h"

namespace {

using Utility::RoutineUtils;

struct Holder final : engine::Component {};

class RoutineUtilsTest : public testsupport::HostedTest {
 protected:
  RoutineUtilsTest() : HostedTest(0.1f) {}
  void SetUp() override {
    HostedTest::SetUp();
    holder = &engine::Scene::Current().CreateObject("holder").AddComponent<Holder>();
  }

  Holder* holder = nullptr;
  std::vector<float> ticks;
  int done = 0;
};

TEST_F(RoutineUtilsTest, ZeroTimeIsDoneAtOnceWithoutATick) {
  // The arguments are the whole time, the end callback, the interval, the tick callback and
  // whether ticks count up. No frame is run before the checks, so the end must come within
  // StartRoutine itself.
  holder->StartRoutine(RoutineUtils::StartWaiting(
      0.f, [this] { ++done; }, 0.5f, [this](float t) { ticks.push_back(t); }, true));
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(ticks.empty());
}

TEST_F(RoutineUtilsTest, CountingUpReportsTheTimeWaited) {
  holder->StartRoutine(RoutineUtils::StartWaiting(
      1.f, [this] { ++done; }, 0.5f, [this](float t) { ticks.push_back(t); }, true));
  host->RunFor(0.6f);
  EXPECT_EQ(ticks, std::vector<float>{0.5f});
  EXPECT_EQ(done, 0);
  host->RunFor(0.6f);
  EXPECT_EQ(ticks, (std::vector<float>{0.5f, 1.f}));
  EXPECT_EQ(done, 1);
}

TEST_F(RoutineUtilsTest, CountingDownCanOvershootBelowZero) {
  holder->StartRoutine(RoutineUtils::StartWaiting(
      1.f, [this] { ++done; }, 0.3f, [this](float t) { ticks.push_back(t); }, false));
  host->RunFor(2.f);
  ASSERT_EQ(ticks.size(), 4u);
  // Each tick takes off 0.3 from 1, and the wait ends at the first value that is not above zero.
  // The fourth tick gives -0.2, so the end comes after about 1.2 seconds instead of 1.
  const float expected[] = {0.7f, 0.4f, 0.1f, -0.2f};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(ticks[i], expected[i], 1e-5f);
  EXPECT_EQ(done, 1);
}

TEST_F(RoutineUtilsTest, PlainWaitCallsBackOnceAfterTheTime) {
  holder->StartRoutine(RoutineUtils::StartWaiting(0.45f, [this] { ++done; }));
  host->RunFor(0.4f);
  EXPECT_EQ(done, 0);
  host->RunFor(1.f);
  EXPECT_EQ(done, 1);
}

TEST_F(RoutineUtilsTest, EndsWithItsComponent) {
  holder->StartRoutine(RoutineUtils::StartWaiting(0.3f, [this] { ++done; }));
  engine::Scene::Current().Destroy(holder->sceneObject());
  host->RunFor(1.f);
  EXPECT_EQ(done, 0);
}

}  // namespace
