/*
 * Turns an object about z with ABCurveRotatorZ and checks its angle, its state and the order of
 * its events. SetUp already builds a rotator without delay, and a test that needs one calls Build
 * again. The three events write their letters into `events`, so one string shows both what was
 * published and in which order. With 60 frames to the second the half-second turn takes 30 frames,
 * and its B end lies at 35 degrees.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "game/ui/tweeners/ABCurveRotatorZ.h"
#include "tests/game/ui/tweeners/TweenerTest.h"

namespace {

class ABCurveRotatorZTest : public TweenerTest {
 protected:
  void SetUp() override {
    TweenerTest::SetUp();
    Build(0.f);
  }
  // A half-second turn on a linear curve, `delayBeforeB` seconds late towards B.
  void Build(float delayBeforeB) {
    StartHost([&](engine::Scene& scene) {
      target = &scene.CreateObject("Gear");
      rotator = &scene.CreateObject("Rotator").AddComponent<ABCurveRotatorZ>(
          ABCurveRotatorZ::Wiring{.target = target,
                                  .curve = engine::Curve::Linear(0.f, 0.f, 1.f, 1.f),
                                  .delayBeforeB = delayBeforeB,
                                  .duration = 0.5f});
    });
    // A second Build replaces the host that SetUp started, so the pointers and these subscriptions
    // must all move to the new rotator.
    subs[0] = rotator->AReached.Subscribe([this] { events += "A"; });
    subs[1] = rotator->BReached.Subscribe([this] { events += "B"; });
    subs[2] = rotator->Complete.Subscribe([this] { events += "C"; });
  }
  float Angle() const { return target->transform().EulerAngles().z; }

  engine::SceneObject* target = nullptr;
  ABCurveRotatorZ* rotator = nullptr;
  engine::Subscription subs[3];
  std::string events;
};

TEST_F(ABCurveRotatorZTest, StateNamesTheStateBeingLeftUntilTheEnd) {
  rotator->DoB();
  EXPECT_EQ(rotator->CurrentState(), ABState::AState);
  Step(15);
  // 15 of 30 frames on a linear curve: half of 35 degrees.
  EXPECT_NEAR(Angle(), 17.5f, 0.1f);
  EXPECT_EQ(rotator->CurrentState(), ABState::AState);
  Step(16);  // summed frame times may leave the 30th frame a hair short of the end
  EXPECT_NEAR(Angle(), 35.f, 1e-3f);
  EXPECT_EQ(rotator->CurrentState(), ABState::BState);
  // The arrival at B is published before Complete.
  EXPECT_EQ(events, "BC");

  rotator->DoA();
  EXPECT_EQ(rotator->CurrentState(), ABState::BState);
  Step(31);
  EXPECT_NEAR(Angle(), 0.f, 1e-3f);
  EXPECT_EQ(rotator->CurrentState(), ABState::AState);
  EXPECT_EQ(events, "BCAC");
}

TEST_F(ABCurveRotatorZTest, ForcedJumpSetsStateAndAngleButTheTransitionGoesOn) {
  rotator->DoB();
  Step(10);
  rotator->ForceA();
  EXPECT_EQ(rotator->CurrentState(), ABState::AState);
  EXPECT_NEAR(Angle(), 0.f, 1e-3f);
  Step(1);
  // The transition kept its own time: 11 of 30 frames give about 12.8 degrees, as if ForceA had
  // not happened.
  EXPECT_GT(Angle(), 10.f);  // overridden on the next frame
  Step(21);
  EXPECT_EQ(events, "BC");

  rotator->ForceA();
  rotator->ForceB();
  EXPECT_EQ(rotator->CurrentState(), ABState::BState);
  EXPECT_NEAR(Angle(), 35.f, 1e-3f);
  EXPECT_EQ(events, "BC");  // jumps publish nothing
}

TEST_F(ABCurveRotatorZTest, DelayHoldsTheStartAndStopOrDisableFreezes) {
  Build(0.25f);
  rotator->DoB();
  Step(15);
  // The delay of 0.25 s uses up these 15 frames; the next 15 are half of the turn.
  EXPECT_NEAR(Angle(), 0.f, 1e-3f);  // negative time, clamped to the start
  Step(15);
  EXPECT_NEAR(Angle(), 17.5f, 0.1f);
  rotator->Stop();
  Step(60);
  EXPECT_NEAR(Angle(), 17.5f, 0.1f);
  EXPECT_EQ(events, "");

  // The stopped turn never arrived at B, yet DoA makes the state BState: the direction asked for
  // decides it, not the end last reached.
  rotator->DoA();
  Step(10);
  rotator->SetEnabled(false);
  const float held = Angle();
  Step(60);
  EXPECT_EQ(Angle(), held);
  EXPECT_EQ(rotator->CurrentState(), ABState::BState);  // still the state it was leaving
}

}  // namespace
