/*
 * Writes a tiny picture to a PNG, loads it again with stb_image to prove the row order, and checks
 * the error texts of writes that are refused.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include "engine/window/Screenshot.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::Picture;

Picture TwoRows() {
  // 2x2: top row red, bottom row blue, as GL would read it (bottom row first).
  return {2, 2, {0, 0, 255, 255, 0, 0, 255, 255, 255, 0, 0, 255, 255, 0, 0, 255}};
}

TEST(ScreenshotTest, ARoundTripThroughPngKeepsTheRowsTopDown) {
  testsupport::ScratchFolder scratch{"window-screenshot"};
  Picture picture = TwoRows();
  // WritePng expects the top row first, while the picture starts with the bottom row; without the
  // flip the colours would come back swapped.
  engine::FlipRows(picture);
  std::string error;
  const auto path = scratch.At("two.png");
  ASSERT_TRUE(engine::WritePng(path, picture, error)) << error;

  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 2);
  EXPECT_EQ(pixels[0], 255) << "the top-left pixel is red";
  EXPECT_EQ(pixels[2], 0);
  // A row is 2 pixels x 4 bytes = 8 bytes, so 8 starts the second row and + 2 is its blue channel.
  EXPECT_EQ(pixels[8 + 2], 255) << "the bottom-left pixel is blue";
  stbi_image_free(pixels);
}

TEST(ScreenshotTest, AWriteThatCannotHappenSaysWhy) {
  std::string error;
  EXPECT_FALSE(engine::WritePng("/nonexistent-folder/x.png", TwoRows(), error));
  EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos) << error;
  // A 3 x 3 RGBA picture needs 36 bytes but has 3, so it is refused before any file matters.
  Picture broken{3, 3, {1, 2, 3}};
  EXPECT_FALSE(engine::WritePng("/tmp/never.png", broken, error));
  EXPECT_EQ(error, "the picture is empty or its pixels do not match its size");
}

}  // namespace
