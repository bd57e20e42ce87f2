/*
 * Checks how PointerMapping turns window points and finger fractions into screen pixels counted
 * from the bottom-left, and back into the overlay's top-down coordinates.
 */
#include <gtest/gtest.h>

#include "engine/window/PointerMapping.h"

namespace {

using engine::PointerMapping;

// The window's top-left is the screen's top row; a high-DPI window has two pixels a point.
TEST(PointerMappingTest, WindowPointsBecomeScreenPixelsFromTheBottomLeft) {
  struct Case {
    PointerMapping mapping;
    glm::vec2 point;
    glm::vec2 screen;
  };
  const PointerMapping plain{{540, 960}, {540, 960}};
  // The first size is the window in points, the second its drawable in pixels.
  const PointerMapping retina{{540, 960}, {1080, 1920}};
  // y is scaled first and then taken from the last row: on the high-DPI window, 480 points are 960
  // pixels, and 1919 - 960 = 959. Results outside are clamped to the nearest edge pixel.
  const Case cases[] = {
      {plain, {0, 0}, {0, 959}},       {plain, {539, 959}, {539, 0}},
      {plain, {270, 480}, {270, 479}}, {retina, {270, 480}, {540, 959}},
      {retina, {0, 0}, {0, 1919}},     {plain, {-20, 2000}, {0, 0}},  // outside: clamped
      {plain, {600, -5}, {539, 959}},
  };
  for (const Case& c : cases) {
    const glm::vec2 screen = c.mapping.MouseToScreen(c.point);
    EXPECT_FLOAT_EQ(screen.x, c.screen.x) << c.point.x << "," << c.point.y;
    EXPECT_FLOAT_EQ(screen.y, c.screen.y) << c.point.x << "," << c.point.y;
  }
}

TEST(PointerMappingTest, FingersAreFractionsOfTheWindowAndTheOverlayCountsFromTheTop) {
  const PointerMapping retina{{540, 960}, {1080, 1920}};
  const glm::vec2 middle = retina.FingerToScreen({0.5f, 0.25f});
  EXPECT_FLOAT_EQ(middle.x, 540.f);
  // A quarter of 1920 is 480 rows from the top; converting back below must return that 480.
  EXPECT_FLOAT_EQ(middle.y, 1919.f - 480.f);
  const glm::vec2 overlay = retina.ScreenToOverlay(middle);
  EXPECT_FLOAT_EQ(overlay.x, 540.f);
  EXPECT_FLOAT_EQ(overlay.y, 480.f);
}

}  // namespace
