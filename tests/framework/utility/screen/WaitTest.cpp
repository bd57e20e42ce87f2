/*
 * Checks that the shared wait instructions last as long in game time as they should, using a
 * component that notes the time after each of two waits.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessHost.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/utility/screen/Wait.h"
#include "tests/support/CleanStartTest.h"

namespace {

struct Waiter final : engine::Component {
  engine::Routine WaitTwice() {
    co_await Utility::Wait::QuarterOfSecond;
    firstResumedAt = engine::Time::GameTime();
    co_await Utility::Wait::OneSecond;
    secondResumedAt = engine::Time::GameTime();
  }
  // No game time is negative, so a wait that never resumed fails the checks below.
  float firstResumedAt = -1.f;
  float secondResumedAt = -1.f;
};

class WaitTest : public testsupport::CleanStartTest {};

TEST_F(WaitTest, SharedInstructionsWaitTheirGameTime) {
  engine::HeadlessHost host;
  Waiter* waiter = nullptr;
  host.Start(
      [&](engine::Scene& scene) { waiter = &scene.CreateObject("w").AddComponent<Waiter>(); });
  waiter->StartRoutine(waiter->WaitTwice());
  host.RunFor(2.f);
  // A wait can only end on a frame, so it may be up to 1/60 second late. The second is measured
  // from the first resume, which keeps the two delays from adding up.
  EXPECT_NEAR(waiter->firstResumedAt, 0.25f, 1.f / 60.f + 1e-4f);
  EXPECT_NEAR(waiter->secondResumedAt - waiter->firstResumedAt, 1.f, 1.f / 60.f + 1e-4f);
}

}  // namespace
