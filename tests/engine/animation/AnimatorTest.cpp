/*
 * Drives an Animator on a small figure through a hosted scene and checks states, blends,
 * parameters and errors. A test sets parameters or calls Play, advances the host in fixed steps,
 * then reads layer 0's current and next state or the rotations written to the parts. Parameter
 * changes take effect on transitions at the next step, while Play and enabling change the state at
 * once. The step length matters throughout: the expected blends and normalized times are worked
 * out from 0.05 s per step.
 */
#include <gmock/gmock.h>

#include "tests/engine/animation/Figure.h"
#include "tests/support/HostedTest.h"

namespace {

using engine::Animator;
using testing::HasSubstr;

// Parameters are addressed by hash, so these strings must match the controller's names exactly. A
// misspelt one only logs a warning at run time and leaves the animator as it was.
const int kSpeed = Animator::StringToHash("speed");
const int kFallen = Animator::StringToHash("fallen");
const int kTurnRight = Animator::StringToHash("turnRight");

class AnimatorTest : public testsupport::HostedTest {
 protected:
  // Every step count below assumes this 0.05 s step: 20 steps are one second.
  AnimatorTest() : HostedTest(0.05f) {}
  void SetUp() override {
    HostedTest::SetUp();
    figure = animtest::MakeFigure(engine::Scene::Current(), animtest::BodyController());
  }

  Animator& animator() { return *figure.animator; }
  // During a blend the current state is still the one being left; the one being entered shows up
  // only in Next.
  bool Current(std::string_view state) {
    return animator().GetCurrentAnimatorStateInfo(0).IsName(state);
  }
  // Outside a blend the next state's name hash is 0, so this is false for the states asked about
  // here.
  bool Next(std::string_view state) { return animator().GetNextAnimatorStateInfo(0).IsName(state); }

  animtest::Figure figure;
};

TEST_F(AnimatorTest, StateMachineFollowsParametersAndTriggersWithBlends) {
  EXPECT_TRUE(Current("Idle"));
  host->Step(3);
  EXPECT_TRUE(Current("Idle"));
  EXPECT_FALSE(animator().IsInTransition(0));

  animator().SetFloat(kSpeed, 0.5f);
  // The step that sees the changed speed only starts the blend, so Idle is still current after it.
  host->Step();
  EXPECT_TRUE(animator().IsInTransition(0));
  EXPECT_TRUE(Current("Idle"));
  EXPECT_TRUE(Next("Run"));
  host->Step(2);  // 0.1 s of a 0.2 s blend
  EXPECT_TRUE(animator().IsInTransition(0));
  // Five steps since the blend began make 0.25 s, which is past its 0.2 s.
  host->Step(3);
  EXPECT_FALSE(animator().IsInTransition(0));
  EXPECT_TRUE(Current("Run"));
  EXPECT_EQ(animator().GetNextAnimatorStateInfo(0).shortNameHash, 0);

  animator().SetTrigger(kFallen);
  // GetBool also reads triggers, which lets the test see whether one is still waiting.
  EXPECT_TRUE(animator().GetBool(kFallen));
  host->Step();
  EXPECT_TRUE(Next("Fall"));
  EXPECT_FALSE(animator().GetBool(kFallen)) << "the transition consumes its trigger";
  host->Step(3);
  EXPECT_TRUE(Current("Fall"));

  // Falling again restarts nothing, and the unconsumed trigger stays set.
  animator().SetTrigger(kFallen);
  // With speed at 0 a running figure would go back to idle; staying in Fall shows that this
  // condition does not lead out of it.
  animator().SetFloat(kSpeed, 0.f);
  host->Step(5);
  EXPECT_TRUE(Current("Fall"));
  EXPECT_FALSE(animator().IsInTransition(0));
  EXPECT_TRUE(animator().GetBool(kFallen));
}

TEST_F(AnimatorTest, ATriggerSetDuringABlendWaitsForItsEnd) {
  animator().SetFloat(kSpeed, 1.f);
  host->Step();
  ASSERT_TRUE(animator().IsInTransition(0));
  animator().SetTrigger(kFallen);
  host->Step();
  EXPECT_TRUE(Next("Run")) << "no transition starts while the layer blends";
  // The fifth step after the start brings the Run blend to 0.25 s, past its 0.2 s. The waiting
  // trigger then starts the blend to Fall within these same steps, so Run is current and Fall is
  // next.
  host->Step(4);
  EXPECT_TRUE(Current("Run"));
  EXPECT_TRUE(Next("Fall"));
}

TEST_F(AnimatorTest, FloatConditionLeadsBackAndAResetTriggerNeverFires) {
  animator().Play("Run");
  // Play enters Run without a look at the parameters; the condition on speed is judged in the
  // steps that follow. Six steps, 0.3 s, leave room for the blend back to finish.
  host->Step(6);  // speed is 0: back to idle
  EXPECT_TRUE(Current("Idle"));
  animator().SetTrigger(kFallen);
  // Both calls come before a step, so no transition gets to see the trigger.
  animator().ResetTrigger(kFallen);
  host->Step(3);
  EXPECT_TRUE(Current("Idle"));
  EXPECT_FALSE(animator().IsInTransition(0));
}

TEST_F(AnimatorTest, ExitTimeReturnsAOneShotToIdleWhenItEnds) {
  animator().SetTrigger(kTurnRight);
  host->Step();  // a zero blend switches at once
  EXPECT_TRUE(Current("TurnRight"));
  EXPECT_FALSE(animator().IsInTransition(0));
  // The step that switched adds no time to the new state, so nine more steps put it at 0.45 s. The
  // two after that reach 0.55 s, past the end.
  host->Step(9);  // 0.45 s of 0.5 s
  EXPECT_TRUE(Current("TurnRight"));
  host->Step(2);
  EXPECT_TRUE(Current("Idle"));
}

TEST_F(AnimatorTest, NormalizedTimeCountsLoopsAndFollowsTheSpeedParameter) {
  const auto idle = animator().GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(idle.loop);
  EXPECT_FLOAT_EQ(idle.length, 2.f);
  EXPECT_EQ(idle.shortNameHash, Animator::StringToHash("Idle"));

  host->Step(20);  // 1 s of a 2 s loop
  EXPECT_NEAR(animator().GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
  // 60 steps are 3 s, and 3 s of a 2 s loop is 1.5. The whole part counts finished loops and the
  // fraction is the place in the current one.
  host->Step(40);
  EXPECT_NEAR(animator().GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 1e-4f)
      << "a looping state goes on counting";

  // Run lasts 0.5 s at speed 1; the "speed" parameter scales its playback.
  for (const float speed : {0.5f, 1.f, 2.5f}) {
    animator().SetFloat(kSpeed, speed);
    // Play on the state already running restarts it at 0; otherwise the time of the previous speed
    // would add up. Two steps are 0.1 s, so speed 2.5 gives 0.1 * 2.5 / 0.5 = 0.5.
    animator().Play("Run");
    host->Step(2);
    EXPECT_NEAR(animator().GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f * speed / 0.5f,
                1e-4f)
        << "speed " << speed;
  }
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtANormalizedTime) {
  animator().SetFloat(kSpeed, 1.f);
  host->Step();
  ASSERT_TRUE(animator().IsInTransition(0));

  // What a pooled enemy does: restart the current state at a random point.
  const auto info = animator().GetCurrentAnimatorStateInfo(0);
  // The time is kept whole, 1.25 and not 0.25, so a restarted loop can begin with a loop already
  // counted.
  animator().Play(info.shortNameHash, 0, 1.25f);
  EXPECT_FALSE(animator().IsInTransition(0)) << "Play drops the blend";
  EXPECT_TRUE(Current("Idle"));
  EXPECT_FLOAT_EQ(animator().GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f);

  animator().Play("Fall", 0, 0.5f);
  // Fall lasts 1 s, so 20 steps add 1 to the starting 0.5. The time runs past 1 even though the
  // state does not loop.
  host->Step(20);
  const auto fall = animator().GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(fall.IsName("Fall"));
  EXPECT_FALSE(fall.loop);
  EXPECT_NEAR(fall.normalizedTime, 1.5f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownStateOrLayerIsAClearErrorNamingTheObject) {
  // EXPECT_THROW would not show the message, so the error is caught here and its text checked.
  // FAIL covers the case where nothing is thrown.
  try {
    animator().Play("Dance");
    FAIL() << "played an unknown state";
  } catch (const std::invalid_argument& e) {
    EXPECT_THAT(e.what(), HasSubstr("Animator:: (Runner) "));
    EXPECT_THAT(e.what(), HasSubstr("no state 'Dance' on layer 'Base Layer'"));
    EXPECT_THAT(e.what(), HasSubstr("controller 'body'"));
  }
  EXPECT_TRUE(Current("Idle")) << "a refused Play changes nothing";
  try {
    // Given only a hash, the error has no name to print and gives the number instead.
    animator().Play(12345, 0);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_THAT(e.what(), HasSubstr("no state with name hash 12345"));
  }
  try {
    animator().GetCurrentAnimatorStateInfo(2);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_THAT(e.what(), HasSubstr("Animator:: (Runner) "));
    EXPECT_THAT(e.what(), HasSubstr("no layer 2 (it has 1)"));
  }
  // This animator was given no controller, so even a common state name is refused.
  auto& bare = engine::Scene::Current().CreateObject("Bare").AddComponent<Animator>();
  EXPECT_THROW(bare.Play("Idle"), std::invalid_argument);
}

TEST_F(AnimatorTest, UnknownOrMistypedParameterWarnsAndChangesNothing) {
  animator().SetFloat(Animator::StringToHash("sped"), 3.f);
  // The parameter exists but is a trigger, so a float must not set it. Had it been set, the three
  // steps below would have left Idle for Fall.
  animator().SetFloat(kFallen, 3.f);
  EXPECT_EQ(LogLines().Count(engine::LogLevel::Warning), 2u);
  EXPECT_TRUE(
      LogLines().Contains("Animator:: (Runner) SetFloat: controller 'body' has no "
                          "parameter with name hash"));
  EXPECT_TRUE(LogLines().Contains("parameter 'fallen' is a trigger parameter"));
  EXPECT_FALSE(animator().GetBool(kFallen));
  host->Step(3);
  EXPECT_TRUE(Current("Idle"));
}

TEST_F(AnimatorTest, DisabledAnimatorLeavesThePartsAloneAndStartsOverWhenEnabled) {
  animator().SetFloat(kSpeed, 1.f);
  host->Step(6);
  ASSERT_TRUE(Current("Run"));

  animator().SetEnabled(false);
  auto& leg = figure.Part("LegL").transform();
  // One radian about z is a rotation the animator would overwrite if it still posed the leg.
  leg.SetLocalRotation(glm::angleAxis(1.f, glm::vec3(0, 0, 1)));  // the ragdoll took it
  host->Step(5);
  EXPECT_NEAR(glm::angle(leg.LocalRotation()), 1.f, 1e-4f);
  EXPECT_TRUE(Current("Run")) << "a disabled animator does not advance";

  animator().SetEnabled(true);
  // Enabling itself resets the state and the parameters, before any step. If speed had stayed at
  // 1, the next step would start a blend to Run.
  EXPECT_TRUE(Current("Idle"));
  EXPECT_FLOAT_EQ(animator().GetFloat(kSpeed), 0.f);
  host->Step();
  // The ragdoll's 1 radian must not be taken as a new rest pose, or the leg would stay turned by
  // it.
  EXPECT_LT(glm::angle(leg.LocalRotation()), 0.1f) << "posed from the rest pose again";
}

TEST_F(AnimatorTest, AHeldPoseLiesUnderEveryStateAndOutlastsAStartOver) {
  using Part = engine::ProceduralMotion::Part;
  const glm::quat out = glm::angleAxis(glm::radians(60.f), glm::vec3(0, 0, 1));
  engine::ProceduralMotion::Pose held{};
  held[static_cast<std::size_t>(Part::ArmR)].rotation = out;
  animator().SetHeldPose(held);
  auto& arm = figure.Part("ArmR").transform();
  const auto idleOnTop = [&] {
    const auto idle = engine::ProceduralMotion::Evaluate(
        engine::ProceduralMotion::Motion::Idle,
        animator().GetCurrentAnimatorStateInfo(0).normalizedTime);
    // The held rotation goes on the left and the state's on the right, so the idle sways the arm
    // within the held pose. Swapping the two would give a different rotation.
    return out * idle[static_cast<std::size_t>(Part::ArmR)].rotation;
  };

  host->Step(3);
  // The dot product of two unit quaternions is 1 when they are the same rotation with the same
  // sign.
  EXPECT_NEAR(glm::dot(arm.LocalRotation(), idleOnTop()), 1.f, 1e-5f) << "the idle sways it out";
  EXPECT_EQ(figure.Part("ArmL").transform().LocalRotation(),
            engine::ProceduralMotion::Evaluate(
                engine::ProceduralMotion::Motion::Idle,
                animator().GetCurrentAnimatorStateInfo(0).normalizedTime)[2]
                .rotation)
      << "the other arm holds nothing";

  // Off and on again clears state and parameters, yet the held pose is not among what is cleared.
  animator().SetEnabled(false);
  animator().SetEnabled(true);
  host->Step();
  EXPECT_NEAR(glm::dot(arm.LocalRotation(), idleOnTop()), 1.f, 1e-5f);
}

}  // namespace
