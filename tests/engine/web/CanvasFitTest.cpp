/*
 * Checks how a page's CSS size, device ratio and ratio cap become a canvas's pixel size, and how
 * the page's insets become a safe rectangle inside it. Both tests run a table of literal rows
 * through FitCanvas, and SCOPED_TRACE puts a row's description into its failure messages. Rows
 * share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/web/CanvasFit.h"

namespace engine {
namespace {

struct FitCase {
  const char* what;
  glm::dvec2 css;
  double deviceRatio;
  double maxRatio;
  glm::ivec2 pixels;
  float ratio;
};

TEST(CanvasFit, BackingStoreFollowsThePageWithTheRatioCapped) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The cap itself counts as at least 1, so ratio 3 with cap 0.5 expects 360 x 640 at ratio 1. An
  // empty size counts as one CSS pixel before scaling, which is why {0, 0} at ratio 2 expects {2,
  // 2}. On the huge page 10000 x 2 = 20000 is cut to 4096 on that side alone, and the ratio stays
  // 2.
  const FitCase cases[] = {
      {"a plain screen", {360, 640}, 1.0, 2.0, {360, 640}, 1.f},
      {"a ratio under the cap", {360, 640}, 1.5, 2.0, {540, 960}, 1.5f},
      {"a phone at ratio 3, capped", {360, 640}, 3.0, 2.0, {720, 1280}, 2.f},
      {"a rotated phone", {640, 360}, 3.0, 2.0, {1280, 720}, 2.f},
      {"fractional CSS sizes round", {360.4, 640.6}, 1.0, 2.0, {360, 641}, 1.f},
      {"a cap under 1 counts as 1", {360, 640}, 3.0, 0.5, {360, 640}, 1.f},
      {"a cap that is not a number", {360, 640}, 3.0, nan, {360, 640}, 1.f},
      {"a ratio that is not a number", {360, 640}, nan, 2.0, {360, 640}, 1.f},
      {"a zero ratio", {360, 640}, 0.0, 2.0, {360, 640}, 1.f},
      {"an endless ratio", {360, 640}, inf, 2.0, {360, 640}, 1.f},
      {"a canvas not laid out yet", {0, 0}, 2.0, 2.0, {2, 2}, 2.f},
      {"a negative size", {-5, 640}, 1.0, 2.0, {1, 640}, 1.f},
      {"a huge page stays within WebGL's buffers", {10000, 640}, 2.0, 2.0, {4096, 1280}, 2.f},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.what);
    const CanvasFit fit = FitCanvas(c.css, c.deviceRatio, c.maxRatio);
    EXPECT_EQ(fit.pixels, c.pixels);
    EXPECT_FLOAT_EQ(fit.pixelRatio, c.ratio);
  }
}

// The page's insets (CSS pixels; top, right, bottom, left) into the screen's safe area: device
// pixels at the ratio used, the origin at the bottom-left.
TEST(CanvasFit, SafeAreaInsetsBecomeTheScreensRectInItsPixels) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    glm::dvec2 css;
    double deviceRatio;
    glm::dvec4 insets;
    glm::vec2 position, size;
  };
  // In the fractional row, top 10.3 x 1.5 = 15.45 rounds to 15 and left 0.5 x 1.5 = 0.75 rounds to
  // 1, so the 540 x 960 canvas keeps 539 x 945 starting at {1, 0}. A bottom inset raises y as well
  // as shortening the height; a top inset only shortens it.
  const Case cases[] = {
      {"no insets: the whole canvas", {360, 640}, 2.0, {0, 0, 0, 0}, {0, 0}, {720, 1280}},
      {"a notch on top and a bar below, portrait",
       {360, 640},
       2.0,
       {24, 0, 16, 0},
       {0, 32},
       {720, 1200}},
      {"a notch on the left, landscape", {640, 360}, 2.0, {0, 10, 8, 30}, {60, 16}, {1200, 704}},
      {"at the capped ratio, not the device's",
       {360, 640},
       3.0,
       {20, 0, 0, 0},
       {0, 0},
       {720, 1240}},
      {"fractional insets round", {360, 640}, 1.5, {10.3, 0, 0, 0.5}, {1, 0}, {539, 945}},
      {"negative or broken insets count as none",
       {360, 640},
       1.0,
       {-5, nan, 0, 0},
       {0, 0},
       {360, 640}},
      {"insets past the canvas leave a pixel",
       {360, 640},
       1.0,
       {400, 300, 400, 300},
       {300, 400},
       {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With the cap fixed at 2, the row at device ratio 3 loses 20 x 2 = 40 pixels at the top: 1280
    // - 40 = 1240.
    const ScreenRect safe = FitCanvas(c.css, c.deviceRatio, 2.0, c.insets).safeArea;
    EXPECT_EQ(safe.position, c.position);
    EXPECT_EQ(safe.size, c.size);
  }
}

}  // namespace
}  // namespace engine
