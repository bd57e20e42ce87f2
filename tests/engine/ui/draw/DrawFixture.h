#pragma once

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/draw/SoftwareRaster.h"
#include "engine/ui/draw/UiOverlay.h"
#include "tests/support/CleanStartTest.h"

// A clean engine with a 540 x 960 screen, one canvas and an overlay with the real fonts (or
// ImGui's own where they are missing), for drawing the UI into ImGui draw data without GL.
class DrawFixture : public testsupport::CleanStartTest {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  void SetUp() override {
    CleanStartTest::SetUp();
    engine::Screen::SetSize(kWidth, kHeight);
    canvas = &engine::Scene::Current().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    overlay = std::make_unique<engine::UiOverlay>();
  }
  void TearDown() override {
    overlay.reset();
    CleanStartTest::TearDown();
  }

  // An element of `size` canvas units (half as many pixels) whose lower-left corner is at
  // `pixels` from the screen's lower-left.
  engine::SceneObject& Place(const char* name, glm::vec2 pixels, glm::vec2 size) {
    engine::SceneObject& object = engine::Scene::Current().CreateObject(name, canvas);
    auto& rect = object.AddComponent<engine::UiRect>();
    rect.SetAnchors({0.f, 0.f});
    rect.SetPivot({0.f, 0.f});
    rect.SetAnchoredPosition(pixels * 2.f);
    rect.SetSizeDelta(size);
    return object;
  }
  engine::Image& PlaceImage(glm::vec2 pixels, glm::vec2 size, glm::vec4 color,
                            engine::ImageShape shape = engine::ImageShape::Solid) {
    auto& image = Place("Image", pixels, size).AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetShape(shape);
    return image;
  }

  // WCAG's relative luminance of an sRGB colour in [0, 1].
  static float Luminance(glm::vec4 c) {
    auto linear = [](float v) {
      return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
  }

  static float Contrast(glm::vec4 a, glm::vec4 b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
  }

  static bool Same(glm::vec4 a, glm::vec4 b) {
    const glm::vec4 d = glm::abs(a - b);
    return std::max({d.r, d.g, d.b}) < 0.02f;
  }

  ImDrawData& DrawFrame() { return overlay->Draw(kWidth, kHeight, 1.f / 60.f); }

  engine::SoftwareRaster Render(glm::vec4 ground) {
    engine::SoftwareRaster raster(kWidth, kHeight, ground);
    raster.Draw(DrawFrame());
    return raster;
  }

  // How what is drawn (letters or shapes) whose fill is `fill` reads on `ground`: along every pixel
  // row, each run of the label's opaque pixels (those the same over two grounds) that crosses a
  // letter counts as readable when some pixel of it, ring or fill, stands at 3:1 or better against
  // the ground; the share of readable runs. And the contrast between the label's lightest and
  // darkest opaque pixels: the letters against their own ring.
  struct Reading {
    float edgesAtThree = 0.f;
    float inner = 1.f;
  };
  Reading Read(glm::vec4 ground, glm::vec4 fill) {
    DrawFrame();  // the glyphs are baked from the second frame on
    const engine::SoftwareRaster over = Render(ground);
    const engine::SoftwareRaster under =
        Render({1.f - ground.r, 1.f - ground.g, 1.f - ground.b, 1.f});
    int edges = 0, readable = 0;
    float lightest = 0.f, darkest = 1.f;
    glm::vec4 light{0.f}, dark{1.f};
    for (int y = 0; y < kHeight; ++y) {
      float run = 0.f;      // the best contrast against the ground in the opaque run so far
      bool letter = false;  // the run holds pixels of the letters' own colour
      for (int x = 0; x <= kWidth; ++x) {
        const glm::vec4 pixel = x < kWidth ? over.Pixel(x, y) : ground;
        const bool opaque = x < kWidth && Same(pixel, under.Pixel(x, y));
        if (!opaque) {
          if (letter) ++edges, readable += run >= 3.f;
          run = 0.f;
          letter = false;
          continue;
        }
        run = std::max(run, Contrast(pixel, ground));
        letter = letter || Same(pixel, fill);
        const float l = Luminance(pixel);
        if (l > lightest) lightest = l, light = pixel;
        if (l < darkest) darkest = l, dark = pixel;
      }
    }
    EXPECT_GT(edges, 20) << "nothing was drawn";
    return {edges ? static_cast<float>(readable) / static_cast<float>(edges) : 0.f,
            Contrast(light, dark)};
  }

  // The list the UI draws into; ImGui leaves empty lists out of the draw data.
  static const ImDrawList& Background(const ImDrawData& data) {
    EXPECT_GT(data.CmdListsCount, 0) << "nothing was drawn";
    return *ImGui::GetBackgroundDrawList();
  }

  engine::SceneObject* canvas = nullptr;
  std::unique_ptr<engine::UiOverlay> overlay;
};
