/*
 * Checks the tween maths through tables of inputs and expected results for floats, vectors and
 * colours. The cases pin down what time means for each type: a fraction for Lerp and the back
 * ease, a distance to travel for MoveTowards. They also fix which combinations throw
 * std::logic_error.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/ui/tweeners/TweenExt.h"

namespace {

TEST(TweenExtTest, BackEaseInOutValues) {
  EXPECT_EQ(TweenExt::kBackInOutOvershoot, 2.5949094f);
  struct Case {
    float start, end, t, value;
  };
  // At t = 0.25 the doubled time p is 0.5, and half of p * p * (3.5949094 * p - 2.5949094) gives
  // -0.0996818, a dip below the start that 0.75 mirrors above the end. At t = -0.5, p is -1 and
  // the same formula gives -3.0949094.
  const Case cases[] = {{0.f, 1.f, 0.5f, 0.5f},        {0.f, 1.f, 1.f, 1.f},
                        {0.f, 1.f, 3.f, 1.f},  // above 1 acts as 1
                        {0.f, 1.f, 0.f, 0.f},          {0.f, 1.f, 0.25f, -0.0996818f},
                        {0.f, 1.f, 0.75f, 1.0996818f}, {10.f, 20.f, 0.5f, 15.f},
                        {0.f, 1.f, -0.5f, -3.0949094f}};  // no lower limit
  for (const Case& c : cases)
    EXPECT_NEAR(TweenExt::BackEaseInOut(c.start, c.end, c.t), c.value, 1e-5f) << c.t;
  EXPECT_EQ(TweenExt::EaseInOut(glm::vec2(0.f, 10.f), glm::vec2(1.f, 20.f), 0.5f),
            glm::vec2(0.5f, 15.f));
}

TEST(TweenExtTest, FloatOperations) {
  struct Case {
    TweenType type;
    float current, target, time, result;
  };
  // MoveTowards stops at the target instead of passing it. Lerp clamps time to 0..1, so 2 gives
  // the target and -1 the start.
  const Case cases[] = {{TweenType::MoveTowards, 0.f, 1.f, 0.3f, 0.3f},
                        {TweenType::MoveTowards, 0.f, 1.f, 2.f, 1.f},
                        {TweenType::MoveTowards, 1.f, 0.f, 0.25f, 0.75f},
                        {TweenType::MoveTowards, 0.5f, 0.5f, 0.1f, 0.5f},
                        {TweenType::MoveTowards, 0.f, 1.f, 1.f, 1.f},
                        {TweenType::Lerp, 0.f, 10.f, 0.25f, 2.5f},
                        {TweenType::Lerp, 0.f, 10.f, 2.f, 10.f},
                        {TweenType::Lerp, 4.f, 10.f, -1.f, 4.f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(TweenExt::DoOperation(c.type, c.current, c.target, c.time), c.result);
  // DoOperation rejects the back ease for a float, though it accepts it for a glm::vec3.
  EXPECT_THROW(TweenExt::DoOperation(TweenType::InOutBack, 0.f, 1.f, 0.5f), std::logic_error);
  EXPECT_THROW(TweenExt::DoOperation(TweenType::CustomCurve, 0.f, 1.f, 0.5f), std::logic_error);
  EXPECT_TRUE(TweenExt::IsTowardsType(TweenType::MoveTowards));
  EXPECT_FALSE(TweenExt::IsTowardsType(TweenType::Lerp));
}

TEST(TweenExtTest, VectorAndColourOperations) {
  const glm::vec3 origin(0.f);
  const glm::vec3 end(3.f, 4.f, 0.f);
  struct Case {
    TweenType type;
    glm::vec3 start, end;
    float time;
    glm::vec3 result;
  };
  // The gap is 5 long, so a step of 1 covers a fifth of it: (0.6, 0.8, 0). A negative step moves
  // away from the target, unless start and target coincide and leave no direction.
  const Case cases[] = {{TweenType::MoveTowards, origin, end, 1.f, {0.6f, 0.8f, 0.f}},
                        {TweenType::MoveTowards, origin, end, 5.f, end},
                        {TweenType::MoveTowards, origin, end, -1.f, {-0.6f, -0.8f, 0.f}},
                        {TweenType::MoveTowards, end, end, -1.f, end},
                        {TweenType::Lerp, origin, end, 0.5f, {1.5f, 2.f, 0.f}},
                        {TweenType::Lerp, origin, end, 7.f, end},
                        {TweenType::InOutBack, origin, end, 0.5f, {1.5f, 2.f, 0.f}}};
  for (const Case& c : cases) {
    const glm::vec3 v = TweenExt::DoOperation(c.type, c.start, c.end, c.time);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(v[i], c.result[i], 1e-5f) << static_cast<int>(c.type);
  }
  EXPECT_EQ(
      TweenExt::DoOperation(TweenType::MoveTowards, glm::vec2(0.f), glm::vec2(0.f, 2.f), 0.5f),
      glm::vec2(0.f, 0.5f));
  EXPECT_THROW(TweenExt::DoOperation(TweenType::CustomCurve, origin, end, 0.5f), std::logic_error);

  // Moved as one vector, the gap would be about 1.41 long and a step of 0.1 would leave alpha near
  // 0.0035.
  const glm::vec4 color =
      TweenExt::DoOperation(TweenType::MoveTowards, glm::vec4(0.f, 1.f, 0.5f, 0.f),
                            glm::vec4(1.f, 0.f, 0.5f, 0.05f), 0.1f);
  EXPECT_NEAR(color.r, 0.1f, 1e-6f);
  EXPECT_NEAR(color.g, 0.9f, 1e-6f);
  EXPECT_EQ(color.b, 0.5f);
  EXPECT_EQ(color.a, 0.05f);  // each channel on its own: this one arrives
  EXPECT_THROW(TweenExt::DoOperation(TweenType::InOutBack, glm::vec4(0.f), glm::vec4(1.f), 0.5f),
               std::logic_error);
  EXPECT_EQ(TweenExt::ClampToPositive({-1.f, 0.f, 2.f}), glm::vec3(0.f, 0.f, 2.f));
}

}  // namespace
