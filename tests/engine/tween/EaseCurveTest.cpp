/*
 * Checks the two sources of blending values: EaseValue, which maps progress from 0 to 1 onto an
 * eased value, and Curve, which interpolates between keys sorted by time. Both are evaluated
 * directly, without tweens or a scene.
 */
#include <gtest/gtest.h>

#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

namespace {

using engine::Ease;

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithItsKnownMidpoint) {
  struct Case {
    Ease ease;
    float half;
  };
  // The midpoints follow from the formulas: InQuad gives 0.5 * 0.5 = 0.25 and OutQuad mirrors it
  // as 1 - 0.25 = 0.75. InSine is 1 - cos(45 degrees) = 0.29289. InBack is below 0 here because it
  // first pulls back.
  const Case cases[] = {
      {Ease::Linear, 0.5f},     {Ease::InQuad, 0.25f},     {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},  {Ease::InCubic, 0.125f},   {Ease::OutCubic, 0.875f},
      {Ease::InOutCubic, 0.5f}, {Ease::InSine, 0.29289f},  {Ease::OutSine, 0.70711f},
      {Ease::InOutSine, 0.5f},  {Ease::InBack, -0.08770f}, {Ease::OutBack, 1.08770f},
      {Ease::InOutBack, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(engine::EaseValue(c.ease, 0.f), 0.f, 1e-6f);
    EXPECT_NEAR(engine::EaseValue(c.ease, 1.f), 1.f, 1e-6f);
    EXPECT_NEAR(engine::EaseValue(c.ease, 0.5f), c.half, 1e-4f);
  }
  // The in-out back overshoots below 0 early and above 1 late.
  EXPECT_LT(engine::EaseValue(Ease::InOutBack, 0.1f), 0.f);
  EXPECT_GT(engine::EaseValue(Ease::InOutBack, 0.9f), 1.f);
}

TEST(CurveTest, PresetsKeysAndEnds) {
  const engine::Curve linear = engine::Curve::Linear(0.f, 0.f, 2.f, 1.f);
  EXPECT_NEAR(linear.Evaluate(0.5f), 0.25f, 1e-6f);
  EXPECT_NEAR(linear.Evaluate(1.5f), 0.75f, 1e-6f);

  const engine::Curve smooth = engine::Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);
  // A smooth step with flat ends: 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125 = 0.15625.
  EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);
  EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);
  // Outside the keys the end values hold.
  EXPECT_EQ(smooth.Evaluate(-3.f), 0.f);
  EXPECT_EQ(smooth.Evaluate(7.f), 1.f);

  engine::Curve keyed;
  // A curve without keys gives 0, and one with a single key gives that key's value at other times
  // too.
  EXPECT_EQ(keyed.Evaluate(0.5f), 0.f);
  keyed.AddKey({1.f, 4.f});
  EXPECT_EQ(keyed.Evaluate(0.f), 4.f);
  keyed.AddKey({0.f, 2.f});  // out of order: kept sorted
  keyed.AddKey({2.f, 2.f, 0.f, 0.f});
  EXPECT_EQ(keyed.Keys().front().time, 0.f);
  EXPECT_NEAR(keyed.Evaluate(1.f), 4.f, 1e-6f);
  EXPECT_NEAR(keyed.Evaluate(0.5f), 3.f, 1e-6f);  // flat tangents: symmetric blend
}

}  // namespace
