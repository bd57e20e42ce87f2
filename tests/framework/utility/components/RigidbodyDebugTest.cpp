/*
 * Checks that RigidbodyDebug pushes bodies on request and reports the observed body's velocity.
 * Forces are requested between frames, Step runs the frame loop, and the results are read
 * afterwards, either from the component or from the bodies themselves.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "framework/utility/components/RigidbodyDebug.h"
#include "tests/support/CleanStartTest.h"

namespace {

using Utility::DebugScripts::RigidbodyDebug;

class RigidbodyDebugTest : public testsupport::CleanStartTest {
 protected:
  // Gravity is off so that the velocities the tests read come from the debug pushes alone.
  engine::Rigidbody& Ball(const char* name, glm::vec3 position) {
    engine::SceneObject& object = engine::Scene::Current().CreateObject(name);
    object.transform().SetPosition(position);
    object.AddComponent<engine::SphereCollider>();
    return object.AddComponent<engine::Rigidbody>(engine::RigidbodySettings{.useGravity = false});
  }

  // Each frame is as long as one fixed step. The clock is a running total kept across calls, so a
  // later Step continues from where the last one stopped.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      _clock += engine::Time::kFixedDeltaTime;
      engine::FrameLoop::RunFrame(engine::Time::kFixedDeltaTime, _clock);
    }
  }

 private:
  double _clock = 0.0;
};

TEST_F(RigidbodyDebugTest, CopiesTheVelocityAfterEachStepAndPushes) {
  engine::Rigidbody& ball = Ball("Ball", glm::vec3(0.f));
  auto& debug = engine::Scene::Current().CreateObject("Debug").AddComponent<RigidbodyDebug>(
      RigidbodyDebug::Settings{.debugForce = {0.f, 0.f, 3.f}, .rgb = &ball});
  debug.AddDebugForceAsImpulse();  // 3 N·s on 1 kg
  Step(2);
  EXPECT_NEAR(debug.RgbVelocity().z, 3.f, 1e-3f);
  // The square of 3 is 9. The tolerance is wider than for the velocity because squaring magnifies
  // an error: 0.001 off at 3 becomes about 0.006.
  EXPECT_NEAR(debug.SqrVelocity(), 9.f, 1e-2f);
}

TEST_F(RigidbodyDebugTest, ChildrenArePushedAndThePointVariantNeedsAPoint) {
  engine::Rigidbody& a = Ball("A", {0.f, 0.f, 0.f});
  // The distance keeps the balls from touching, so neither can change the other's velocity.
  engine::Rigidbody& b = Ball("B", {5.f, 0.f, 0.f});
  auto& debug = engine::Scene::Current().CreateObject("Debug").AddComponent<RigidbodyDebug>(
      RigidbodyDebug::Settings{.debugForce = {0.f, 2.f, 0.f}, .allChildrenRgbs = {&a, &b}});

  debug.AddDebugForceAsImpulsePointToAllChildren();  // no force point: nothing
  Step();
  EXPECT_EQ(a.Velocity(), glm::vec3(0.f));
  EXPECT_EQ(b.Velocity(), glm::vec3(0.f));

  debug.AddDebugForceAsImpulseToAllChildren();
  debug.AddDebugForceAsImpulse();  // no observed body: nothing
  Step();
  // Exactly one push of 2 may have arrived; had either of the calls meant to do nothing taken
  // effect, the value would be off.
  EXPECT_NEAR(a.Velocity().y, 2.f, 1e-3f);
  EXPECT_NEAR(b.Velocity().y, 2.f, 1e-3f);
}

}  // namespace
