/*
 * Sets an Image's fill amount to ordinary, out-of-range, infinite and NaN values and checks that
 * what reads back lies from 0 to 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "tests/support/CleanStartTest.h"

namespace {

class ImageTest : public testsupport::CleanStartTest {};

TEST_F(ImageTest, FillAmountIsClampedToTheUnitRange) {
  auto& image = engine::Scene::Current().CreateObject("Gauge").AddComponent<engine::Image>();
  image.SetFill(engine::FillMethod::Horizontal);
  struct Case {
    float in, out;
  };
  // NaN needs its own row: less-than is false for it either way, so std::clamp would return it
  // unchanged.
  const Case cases[] = {{0.3f, 0.3f},
                        {-0.5f, 0.f},
                        {1.2f, 1.f},  // a HUD gauge target of 6 / 5
                        {std::numeric_limits<float>::infinity(), 1.f},
                        {-std::numeric_limits<float>::infinity(), 0.f},
                        {std::nanf(""), 0.f}};
  for (const Case& c : cases) {
    image.SetFillAmount(c.in);
    EXPECT_EQ(image.FillAmount(), c.out) << c.in;
  }
}

}  // namespace
