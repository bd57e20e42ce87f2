#pragma once

#include <imgui.h>

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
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

  ImDrawData& DrawFrame() { return overlay->Draw(kWidth, kHeight, 1.f / 60.f); }
  // The list the UI draws into; ImGui leaves empty lists out of the draw data.
  static const ImDrawList& Background(const ImDrawData& data) {
    EXPECT_GT(data.CmdListsCount, 0) << "nothing was drawn";
    return *ImGui::GetBackgroundDrawList();
  }

  engine::SceneObject* canvas = nullptr;
  std::unique_ptr<engine::UiOverlay> overlay;
};
