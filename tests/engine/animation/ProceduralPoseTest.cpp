/*
 * Checks the procedural poses in two stages: first as plain values that ProceduralMotion::Evaluate
 * gives for a motion and a phase, then as an Animator lays them on a rig. The value tests need no
 * scene; they look at directions, exact bits and the idle's cycle. The rig tests step a host by
 * 0.05 s and cover the rest pose, missing parts and layer weights.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <glm/gtc/constants.hpp>

#include "tests/engine/animation/Figure.h"
#include "tests/support/FloatBits.h"
#include "tests/support/HostedTest.h"

namespace {

using testsupport::FloatBits;

using engine::ProceduralMotion;
using Motion = ProceduralMotion::Motion;
using Part = ProceduralMotion::Part;

// Compares by distance, so the tolerance covers all three components together. A failure is
// recorded without ending the test.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(glm::distance(actual, expected), 0.f, 1e-3f)
      << actual.x << ", " << actual.y << ", " << actual.z;
}

struct Look {
  // Becomes the end of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* what;
  Motion motion;
  float phase;
  Part part;
  glm::vec3 axis;      // a local axis of the part
  glm::vec3 expected;  // where the pose turns it
};

class ProceduralPoseTest : public testing::TestWithParam<Look> {};

TEST_P(ProceduralPoseTest, PoseTurnsThePartTheWayTheFigureMoves) {
  const Look& look = GetParam();
  const auto pose = ProceduralMotion::Evaluate(look.motion, look.phase);
  ExpectNear(pose[static_cast<std::size_t>(look.part)].rotation * look.axis, look.expected);
}

// At phase 0.25 the swing sin(2 pi * 0.25) is 1, so a leg stands at its full 35 degrees. Turning
// (0, -1, 0) by +35 degrees about x gives (0, -cos 35, -sin 35), which is backward; the other leg
// turns by -35.
const float kS35 = std::sin(glm::radians(35.f));
const float kC35 = std::cos(glm::radians(35.f));

INSTANTIATE_TEST_SUITE_P(
    Motions, ProceduralPoseTest,
    testing::Values(
        Look{"rest", Motion::None, 0.4f, Part::Body, {0, 1, 0}, {0, 1, 0}},
        Look{"fall_ends_on_the_back", Motion::FallBackward, 1.f, Part::Body, {0, 1, 0}, {0, 0, -1}},
        Look{"fall_starts_upright", Motion::FallBackward, 0.f, Part::Body, {0, 1, 0}, {0, 1, 0}},
        Look{"turn_right_faces_right", Motion::TurnRight, 1.f, Part::Body, {0, 0, 1}, {1, 0, 0}},
        Look{"turn_left_faces_left", Motion::TurnLeft, 1.f, Part::Body, {0, 0, 1}, {-1, 0, 0}},
        Look{"run_left_leg_back", Motion::Run, 0.25f, Part::LegL, {0, -1, 0}, {0, -kC35, -kS35}},
        Look{
            "run_right_leg_forward", Motion::Run, 0.25f, Part::LegR, {0, -1, 0}, {0, -kC35, kS35}}),
    [](const auto& param) { return std::string(param.param.what); });

// Kinematic bones follow the pose into the physics, so the pose must be the same bits as the
// plain Euler-angle quaternion, signed zeros included (a turn of -0 degrees), on every host.
TEST(ProceduralPose, RotationsAreBitForBitTheEulerAngleQuaternions) {
  struct Bits {
    Motion motion;
    float phase;
    Part part;
    // Turns about x, y and z in degrees, from which the expected quaternion is built.
    glm::vec3 degrees;
  };
  // The same phase of 0.1 gives sin 36 degrees, about 0.588: the leg turns about 20.6 degrees and
  // the arm -17.6.
  const float swing = std::sin(glm::two_pi<float>() * 0.1f);
  const float t = 0.7f;
  // The turn eases in and out: 0.7 becomes 0.49 * 1.6 = 0.784, so the left turn stands at about
  // -70.6 degrees. The order of operations matters here, since another rounding would change the
  // last bits.
  const float eased = t * t * (3.f - 2.f * t);
  const Bits cases[] = {
      {Motion::Run, 0.1f, Part::LegL, {35.f * swing, 0.f, 0.f}},
      {Motion::Run, 0.1f, Part::ArmL, {-30.f * swing, 0.f, 0.f}},
      {Motion::TurnLeft, 0.f, Part::Body, {0.f, -0.f, 0.f}},
      {Motion::TurnLeft, 0.7f, Part::Body, {0.f, -90.f * eased, 0.f}},
      {Motion::FallBackward, 0.f, Part::ArmR, {-0.f, 0.f, 0.f}},
      {Motion::FallBackward, 1.f, Part::ArmL, {-150.f, 0.f, -20.f}},
  };
  for (const Bits& c : cases) {
    const glm::quat actual =
        ProceduralMotion::Evaluate(c.motion, c.phase)[static_cast<std::size_t>(c.part)].rotation;
    const glm::quat expected(glm::radians(c.degrees));
    // Comparing bits tells -0 from 0, which a comparison of floats takes as equal.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(FloatBits(actual[i]), FloatBits(expected[i]))
          << "motion " << static_cast<int>(c.motion) << " phase " << c.phase << " component " << i;
  }
}

// Phase 1 must meet phase 0, or the figure would jump each time the loop starts again.
TEST(ProceduralPose, IdleBreathesUpAndDownOverOneCycle) {
  const auto rise = ProceduralMotion::Evaluate(Motion::Idle, 0.25f);
  const auto sink = ProceduralMotion::Evaluate(Motion::Idle, 0.75f);
  EXPECT_GT(rise[0].position.y, 0.01f);
  EXPECT_LT(sink[0].position.y, -0.01f);
  const auto looped = ProceduralMotion::Evaluate(Motion::Idle, 1.f);
  EXPECT_NEAR(looped[0].position.y, ProceduralMotion::Evaluate(Motion::Idle, 0.f)[0].position.y,
              1e-5f);
}

class AnimatorPoseTest : public testsupport::HostedTest {
 protected:
  AnimatorPoseTest() : HostedTest(0.05f) {}
};

TEST_F(AnimatorPoseTest, StatesPoseTheRigFromItsRestPose) {
  auto figure = animtest::MakeFigure(engine::Scene::Current(), animtest::BodyController());
  // Moved after the figure was made but before the first step, so the animator must not fix its
  // rest pose before then.
  figure.body->transform().SetLocalPosition({0.f, 0.5f, 0.f});  // rest pose set by content
  host->Step();
  auto& body = figure.body->transform();
  EXPECT_NEAR(body.LocalPosition().y, 0.5f, 0.02f) << "breathing stays near the rest pose";
  ExpectNear(figure.Part("Head").transform().LocalPosition(), {0.f, 1.6f, 0.f});

  figure.animator->Play("Fall");
  // The motion returns the position to rest while the rotation stays at the end pose, so the body
  // lies at 0.5 and not at 0.
  host->Step(30);  // past its 1 s length: the end pose holds
  ExpectNear(body.LocalRotation() * glm::vec3(0, 1, 0), {0, 0, -1});
  ExpectNear(body.LocalPosition(), {0.f, 0.5f, 0.f});
}

TEST_F(AnimatorPoseTest, ModelsWithoutSomePartsArePosedWhereTheyCanBe) {
  auto& root = engine::Scene::Current().CreateObject("Stub");
  auto& body = engine::Scene::Current().CreateObject("Body", &root);
  auto desc = animtest::BodyControllerDesc();
  // Relies on the way out of TurnRight being the last transition in the list. The 12 steps below
  // are 0.6 s, past the turn's 0.5 s, when that transition would bring Idle back.
  desc.layers[0].transitions.pop_back();  // stay turned
  auto& animator =
      root.AddComponent<engine::Animator>(std::make_shared<engine::AnimatorController>(desc));
  animator.Play("TurnRight");
  host->Step(12);
  ExpectNear(body.transform().LocalRotation() * glm::vec3(0, 0, 1), {1, 0, 0});
}

TEST_F(AnimatorPoseTest, UpperLayerOverridesByItsWeight) {
  auto desc = animtest::BodyControllerDesc();
  desc.layers.push_back(
      {.name = "Upper",
       .weight = 0.f,
       .states = {{.name = "Turned", .loop = false, .motion = Motion::TurnRight}}});
  auto figure = animtest::MakeFigure(engine::Scene::Current(),
                                     std::make_shared<engine::AnimatorController>(desc));
  auto& animator = *figure.animator;
  // Starting at time 1 puts the upper layer at its full 90 degree turn at once, so from here only
  // the weight decides what is seen.
  animator.Play("Turned", 1, 1.f);
  EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.f);
  host->Step();
  const auto facing = [&] { return figure.body->transform().LocalRotation() * glm::vec3(0, 0, 1); };
  ExpectNear(facing(), {0, 0, 1});

  // Half the weight gives half the turn, 45 degrees, which faces midway between z and x.
  animator.SetLayerWeight(1, 0.5f);
  host->Step();
  ExpectNear(facing(), glm::normalize(glm::vec3(1, 0, 1)));

  // Weights are clamped to 1; going on to 1.7 would turn the body past the layer's own pose.
  animator.SetLayerWeight(1, 1.7f);
  EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 1.f);
  host->Step();
  ExpectNear(facing(), {1, 0, 0});
}

}  // namespace
