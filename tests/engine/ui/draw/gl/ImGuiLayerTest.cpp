/*
 * Draws a UI button through ImGuiLayer into an offscreen OpenGL framebuffer and reads the pixels
 * back, which covers the real GL path rather than a draw list. The context is made first and the
 * layer after it; teardown goes the other way round. Where no context can be made, the test is
 * skipped.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/draw/gl/ImGuiLayer.h"
#include "tests/engine/gl/OffscreenGl.h"
#include "tests/support/CleanStartTest.h"

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 120;

class ImGuiLayerTest : public testsupport::CleanStartTest {
 protected:
  void SetUp() override {
    CleanStartTest::SetUp();
    std::string whyNot;
    gl = testsupport::OffscreenGl::Make(kWidth, kHeight, whyNot);
    // A skip in SetUp keeps the test body from running, but gtest still calls TearDown, which
    // therefore has to cope with both pointers being null.
    if (!gl) GTEST_SKIP() << "no offscreen OpenGL 3.3 here: " << whyNot;
    engine::Screen::SetSize(kWidth, kHeight);
  }
  void TearDown() override {
    layer.reset();  // with the context still current
    gl.reset();
    CleanStartTest::TearDown();
  }
  // Expects tightly packed RGBA rows, kWidth wide, top row first, and drops alpha. For (20, 60)
  // the offset is (60 x 200 + 20) x 4 = 48080 bytes.
  glm::vec3 PixelAt(const std::vector<std::uint8_t>& rgba, int x, int yFromTop) const {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(yFromTop) * kWidth + x) * 4];
    return glm::vec3(p[0], p[1], p[2]) / 255.f;
  }

  std::unique_ptr<testsupport::OffscreenGl> gl;
  // Declared after `gl`, so it is also destroyed first if TearDown has not already released it.
  std::unique_ptr<engine::ImGuiLayer> layer;
};

TEST_F(ImGuiLayerTest, AButtonDrawnOverTheFramebufferShowsItsColourInItsRectangle) {
  engine::SceneObject& canvas = engine::Scene::Current().CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>().SetReferenceResolution({kWidth, kHeight});
  engine::SceneObject& button = engine::Scene::Current().CreateObject("Button", &canvas);
  // Centred in 200 x 120, the button covers x from 50 to 150 and y from 40 to 80. The sample
  // points below follow from this.
  button.AddComponent<engine::UiRect>().SetSizeDelta({100.f, 40.f});  // centred
  auto& image = button.AddComponent<engine::Image>();
  image.SetShape(engine::ImageShape::RoundedRect);
  image.SetCornerRadius(8.f);
  image.SetColor({0.2f, 0.8f, 0.3f, 1.f});

  layer = std::make_unique<engine::ImGuiLayer>();
  // Each frame starts from a fresh clear, so blended edges do not build up; the pixels read
  // afterwards are those of the second frame.
  for (int frame = 0; frame < 2; ++frame) {
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.1f, 0.1f, 0.5f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    layer->Frame(kWidth, kHeight, 1.f / 60.f);
  }
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  const std::vector<std::uint8_t> pixels = gl->ReadPixels();
  const glm::vec3 middle = PixelAt(pixels, kWidth / 2, kHeight / 2);
  EXPECT_NEAR(middle.g, 0.8f, 0.02f);
  EXPECT_NEAR(middle.r, 0.2f, 0.02f);
  const glm::vec3 beside = PixelAt(pixels, 20, kHeight / 2);
  EXPECT_NEAR(beside.b, 0.5f, 0.02f);
  EXPECT_NEAR(beside.g, 0.1f, 0.02f);
  const glm::vec3 corner = PixelAt(pixels, 50, 40);  // the rounded corner is cut away
  // The tolerance is wider than for the other samples, because anti-aliasing may touch this pixel.
  EXPECT_NEAR(corner.b, 0.5f, 0.1f);
  // Writes a picture for inspection by eye when the variable names a folder; no check depends on
  // it.
  if (const char* dir = std::getenv("KNOCKLINE_UI_PICTURES"))
    gl->WritePng(std::string(dir) + "/imgui-layer-button.png");
}

}  // namespace
