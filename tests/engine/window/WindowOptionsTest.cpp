/*
 * Runs ParseWindowSize over a table of accepted and refused texts and checks both the result and
 * the two outputs.
 */
#include <gtest/gtest.h>

#include "engine/window/WindowOptions.h"

namespace {

TEST(WindowOptionsTest, ParsesWidthByHeightAndRefusesAnythingElse) {
  struct Case {
    const char* text;
    bool ok;
    int width, height;
  };
  // The pairs around the limits fix the range: 64 and 16384 pass, 63 and 16385 do not.
  const Case cases[] = {
      {"540x960", true, 540, 960},   {"720x1280", true, 720, 1280},
      {"64x16384", true, 64, 16384}, {"63x960", false, 0, 0},
      {"540x16385", false, 0, 0},    {"540", false, 0, 0},
      {"540x", false, 0, 0},         {"x960", false, 0, 0},
      {"540x960x2", false, 0, 0},    {"-540x960", false, 0, 0},
      {" 540x960", false, 0, 0},     {"540X960", false, 0, 0},
      {"540.5x960", false, 0, 0},    {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    // Both start at 0 and must still be 0 after a refusal: "540x16385" may not leave 540 in
    // `width`.
    int width = 0, height = 0;
    EXPECT_EQ(engine::ParseWindowSize(c.text, width, height), c.ok) << c.text;
    EXPECT_EQ(width, c.width) << c.text;
    EXPECT_EQ(height, c.height) << c.text;
  }
}

}  // namespace
