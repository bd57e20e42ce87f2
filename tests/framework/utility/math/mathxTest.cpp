/*
 * Checks the math helpers at their ordinary values and at the edges where floating point needs
 * care. Those edges are not-a-number, ranges of zero length, rotations that almost coincide,
 * gimbal lock and directions too short to normalise. Exact comparison is used where the result is
 * a returned input or exactly representable, and a tolerance where trigonometry is involved. Only
 * the generator test that draws from the shared random source needs the clean-start fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "framework/utility/math/mathx.h"
#include "tests/support/CleanStartTest.h"

namespace {

using Utility::mathx;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(mathxTest, MoveTowardsStepsByAtMostTheDelta) {
  EXPECT_EQ(mathx::MoveTowards(0.f, 10.f, 3.f), 3.f);
  // The target is 2 away and the step is 3, so the result stops at the target instead of passing
  // it.
  EXPECT_EQ(mathx::MoveTowards(0.f, 2.f, 3.f), 2.f);
  EXPECT_EQ(mathx::MoveTowards(5.f, -5.f, 4.f), 1.f);

  EXPECT_EQ(mathx::MoveTowards(glm::vec3(0.f), glm::vec3(10.f, 0.f, 0.f), 3.f),
            glm::vec3(3.f, 0.f, 0.f));
  EXPECT_EQ(mathx::MoveTowards(glm::vec3(0.f), glm::vec3(0.f, 2.f, 0.f), 3.f),
            glm::vec3(0.f, 2.f, 0.f));
  // Equal points have no direction to move along, so the point comes back unchanged, whatever the
  // delta. Dividing by the zero distance would give not-a-number.
  EXPECT_EQ(mathx::MoveTowards(glm::vec3(1.f), glm::vec3(1.f), -1.f), glm::vec3(1.f));
  // A negative delta moves away.
  EXPECT_EQ(mathx::MoveTowards(glm::vec3(0.f), glm::vec3(0.f, 0.f, 1.f), -2.f),
            glm::vec3(0.f, 0.f, -2.f));
}

TEST(mathxTest, ClampingTurnsNotANumberIntoOne) {
  // Every ordered comparison with not-a-number is false, so the outcome depends on how the clamp
  // is written. Callers get the upper end, which is why lerpClamped below returns its second
  // value, 4.
  EXPECT_EQ(mathx::Clamp01(kNaN), 1.f);
  EXPECT_EQ(mathx::Clamp01(-0.5f), 0.f);
  EXPECT_EQ(mathx::Clamp01(0.25f), 0.25f);
  EXPECT_EQ(mathx::Clamp01(7.f), 1.f);
  EXPECT_EQ(mathx::lerpClamped(2.f, 4.f, kNaN), 4.f);
  EXPECT_EQ(mathx::lerpClamped(2.f, 4.f, 0.5f), 3.f);
  EXPECT_EQ(mathx::lerpClamped(glm::vec3(0.f), glm::vec3(2.f), -1.f), glm::vec3(0.f));
}

TEST(mathxTest, InverseLerpOfEqualEndsDiffersBetweenScalarAndVector) {
  // No division by the zero range takes place. The scalar form answers 0 and the vector form 1, so
  // one can't replace the other without a change at this edge.
  EXPECT_EQ(mathx::inverseLerp(2.f, 2.f, 5.f), 0.f);
  EXPECT_EQ(mathx::inverseLerp(glm::vec3(2.f), glm::vec3(2.f), glm::vec3(5.f)), 1.f);
  EXPECT_EQ(mathx::inverseLerp(0.f, 4.f, 1.f), 0.25f);
  // The value is projected onto the line: dot((3, 9, 0), (4, 0, 0)) / 16 = 12 / 16 = 0.75. The
  // offset of 9 is perpendicular and has no effect.
  EXPECT_EQ(mathx::inverseLerp(glm::vec3(0.f), glm::vec3(4.f, 0.f, 0.f), glm::vec3(3.f, 9.f, 0.f)),
            0.75f);
}

TEST(mathxTest, AngleTreatsNearlyEqualRotationsAsEqual) {
  const glm::quat identity(1.f, 0.f, 0.f, 0.f);
  // A turn whose dot product with identity is 0.9999995.
  const float halfAngle = std::acos(0.9999995f);
  // The constructor takes w first. With the cosine in w and the sine in x the quaternion has unit
  // length and turns by about 0.002 radians.
  const glm::quat tiny(0.9999995f, std::sin(halfAngle), 0.f, 0.f);
  EXPECT_EQ(mathx::Angle(identity, tiny), 0.f);
  // A zero angle returns the target itself, bit for bit, so no interpolation is done on a
  // vanishing angle.
  EXPECT_EQ(mathx::RotateTowards(identity, tiny, 0.1f), tiny);
  // A dot product of exactly 0.999999f is not above the threshold: the rotations still differ.
  EXPECT_GT(mathx::Angle(identity, glm::quat(0.999999f, 0.f, 0.f, 0.f)), 0.f);

  const glm::quat quarter = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0.f, 1.f, 0.f));
  EXPECT_NEAR(mathx::Angle(identity, quarter), glm::half_pi<float>(), 1e-5f);
  // A quaternion and its negation describe the same turn, so the sign of their dot product must
  // not affect the angle.
  EXPECT_NEAR(mathx::Angle(identity, -quarter), glm::half_pi<float>(), 1e-5f);  // same rotation
}

TEST(mathxTest, RotateTowardsTurnsByTheDeltaAndStopsAtTheTarget) {
  const glm::quat from(1.f, 0.f, 0.f, 0.f);
  const glm::quat to = glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 0.f, 1.f));
  // A step of 30 degrees out of 90 is a third of the way, which leaves 60 to the target.
  const glm::quat step = mathx::RotateTowards(from, to, glm::radians(30.f));
  EXPECT_NEAR(mathx::Angle(from, step), glm::radians(30.f), 1e-4f);
  EXPECT_NEAR(mathx::Angle(step, to), glm::radians(60.f), 1e-4f);

  // Ten radians is far more than the quarter turn that remains, so the step has to be capped at
  // the target.
  const glm::quat reached = mathx::RotateTowards(from, to, 10.f);
  // The absolute value accepts either sign of the target quaternion.
  EXPECT_NEAR(std::abs(glm::dot(reached, to)), 1.f, 1e-6f);
  EXPECT_NEAR(glm::length(reached), 1.f, 1e-6f);
}

TEST(mathxTest, ToEulerGivesTheAnglesAboutEachAxis) {
  const struct {
    glm::vec3 axis;
    float radians;
  } cases[] = {
      {{1.f, 0.f, 0.f}, 0.7f},
      {{0.f, 1.f, 0.f}, -0.4f},
      {{0.f, 0.f, 1.f}, 2.f},
  };
  for (const auto& c : cases) {
    // For a turn about a single axis, the expected angles are that axis times the radians, with
    // zero in the other two.
    const glm::vec3 euler = mathx::ToEuler(glm::angleAxis(c.radians, c.axis));
    EXPECT_NEAR(glm::length(euler - c.axis * c.radians), 0.f, 1e-5f) << c.radians;
  }
  // Gimbal lock: the pitch is clamped to exactly the single-precision half pi.
  const glm::vec3 locked =
      mathx::ToEuler(glm::angleAxis(glm::half_pi<float>() + 0.001f, glm::vec3(0.f, 1.f, 0.f)));
  EXPECT_LE(std::abs(locked.y), 1.5707963705062866);
  // Past the pole (|s| >= 1, as rounding can give) the pitch is the single-precision half pi
  // with the sign of s, where asin would give not-a-number.
  EXPECT_EQ(mathx::ToEuler(glm::quat(1.f, 0.f, 1.f, 0.f)).y, 1.5707963705062866f);
  // These quaternions are not of unit length, which is what pushes s beyond the domain of asin.
  EXPECT_EQ(mathx::ToEuler(glm::quat(1.f, 0.f, -1.f, 0.f)).y, -1.5707963705062866f);
}

TEST(mathxTest, ClosestPoints) {
  // The point is the centre itself, which offers no direction to the surface, so the centre is
  // returned.
  EXPECT_EQ(mathx::ClosestPointOnSphere(glm::vec3(1.f, 2.f, 3.f), 5.f, glm::vec3(1.f, 2.f, 3.f)),
            glm::vec3(1.f, 2.f, 3.f));
  EXPECT_EQ(mathx::ClosestPointOnSphere(glm::vec3(0.f), 2.f, glm::vec3(0.f, 10.f, 0.f)),
            glm::vec3(0.f, 2.f, 0.f));
  // A direction counts only when its squared length is above the smallest normal float.
  const float tiny = std::ldexp(1.f, -63);  // squared: exactly 2^-126
  EXPECT_EQ(mathx::ClosestPointOnSphere(glm::vec3(0.f), 2.f, glm::vec3(tiny, 0.f, 0.f)),
            glm::vec3(0.f));
  // Doubling the offset makes its squared length 2^-124, which is above the limit. It is then
  // normalised and scaled to the radius, giving x = 2.
  EXPECT_EQ(mathx::ClosestPointOnSphere(glm::vec3(0.f), 2.f, glm::vec3(2.f * tiny, 0.f, 0.f)),
            glm::vec3(2.f, 0.f, 0.f));
  // Unclamped: beyond the end of the segment.
  EXPECT_EQ(mathx::ClosestPointOnInfLine(glm::vec3(0.f), glm::vec3(1.f, 0.f, 0.f),
                                         glm::vec3(3.f, 4.f, 0.f)),
            glm::vec3(3.f, 0.f, 0.f));
  EXPECT_EQ(mathx::Scale(glm::vec3(1.f, 2.f, 3.f), glm::vec3(4.f, 5.f, 6.f)),
            glm::vec3(4.f, 10.f, 18.f));
  EXPECT_EQ(mathx::up, glm::vec3(0.f, 1.f, 0.f));
  EXPECT_EQ(mathx::one, glm::vec3(1.f));
}

class mathxRandomTest : public testsupport::CleanStartTest {};

TEST_F(mathxRandomTest, NewGeneratorIsSeededFromTheSharedSourceAfterOneStep) {
  engine::Random::InitState(5);
  const auto seed = static_cast<std::uint32_t>(
      engine::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  // Restoring the state makes GenerateNewRandom draw the same number that was just read as the
  // seed.
  engine::Random::InitState(5);
  const Utility::XorshiftRandom generator = mathx::GenerateNewRandom();
  // Unsigned 32-bit arithmetic matters here: the left shifts drop their high bits and the right
  // shift brings in zeros, even when the drawn integer was negative.
  std::uint32_t stepped = seed;
  stepped ^= stepped << 13;
  stepped ^= stepped >> 17;
  stepped ^= stepped << 5;
  EXPECT_EQ(generator.state, stepped);
}

TEST(XorshiftRandomTest, ZeroSeedStillProducesValues) {
  // Zero is a fixed point of the xorshift step, since shifting and combining zeros gives zero
  // again. A zero seed taken as it stands would therefore yield nothing but zeros.
  Utility::XorshiftRandom generator(0);
  EXPECT_NE(generator.NextState(), 0u);
  EXPECT_NE(generator.state, 0u);
  for (int i = 0; i < 100; ++i) {
    const float f = generator.NextFloat();
    ASSERT_GE(f, 0.f);
    // The upper end is excluded, so a float scaled to a range never reaches the bound by being 1.
    ASSERT_LT(f, 1.f);
  }
}

}  // namespace
