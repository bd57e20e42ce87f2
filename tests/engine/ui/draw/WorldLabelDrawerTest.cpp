#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/render/RenderLook.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/draw/SoftwareRaster.h"
#include "tests/engine/ui/draw/DrawFixture.h"

namespace {

constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 kOutline{0.08f, 0.1f, 0.16f, 1.f};

class WorldLabelDrawerTest : public DrawFixture {
 protected:
  void SetUp() override {
    DrawFixture::SetUp();
    engine::Scene::Current().CreateObject("Camera").AddComponent<engine::Camera>();
  }

  engine::TextLabel& PlaceLabel(glm::vec3 at, engine::TextLabelDesc desc) {
    engine::SceneObject& object = engine::Scene::Current().CreateObject("Label");
    object.transform().SetPosition(at);
    return object.AddComponent<engine::TextLabel>(std::move(desc));
  }
};

// The grounds a label meets: the lightest track, a white gate, the grass, the sky, the
// darkest shade under a figure.
TEST_F(WorldLabelDrawerTest, AnOutlinedLabelStandsAtThreeToOneOnAnyGround) {
  // The ring comes from the label's own look, or from the world's for a label with none.
  for (const bool own : {true, false}) {
    SCOPED_TRACE(own ? "its own outline" : "the world's");
    engine::RenderLookSettings look;
    if (!own) look.labelOutlineColor = kOutline;
    engine::RenderLook::Set(look);
    engine::TextLabel& label =
        PlaceLabel({0.f, 0.f, 10.f}, {.text = "7 +1",
                                      .color = kWhite,
                                      .size = 1.f,
                                      .outlineColor = own ? kOutline : glm::vec4(0.f)});
    for (const glm::vec4 ground :
         {glm::vec4(0.96f, 0.96f, 0.97f, 1.f), kWhite, glm::vec4(0.55f, 0.8f, 0.48f, 1.f),
          glm::vec4(0.44f, 0.68f, 0.92f, 1.f), glm::vec4(0.1f, 0.1f, 0.12f, 1.f)}) {
      SCOPED_TRACE(std::to_string(ground.r));
      const Reading reading = Read(ground, kWhite);
      EXPECT_GE(reading.edgesAtThree, 0.9f);
      EXPECT_GE(reading.inner, 3.f);
    }
    label.sceneObject().SetActive(false);
  }
}

TEST_F(WorldLabelDrawerTest, AShadowedLabelIsLostOnALightGround) {
  // Without an outline, the measure sees what a player sees: white letters melt into white.
  PlaceLabel({0.f, 0.f, 10.f}, {.text = "7 +1", .color = kWhite, .size = 1.f});
  EXPECT_LT(Read(kWhite, kWhite).edgesAtThree, 0.5f);
}

TEST_F(WorldLabelDrawerTest, AFarLabelIsDrawnNoSmallerThanItsScreenMinimum) {
  // 200 units away a letter one unit tall is a few pixels; its minimum holds it at 3% of 960.
  PlaceLabel({0.f, 0.f, 200.f},
             {.text = "8", .color = {1.f, 0.f, 0.f, 1.f}, .size = 1.f, .minScreenHeight = 0.03f});
  const ImDrawList& list = Background(DrawFrame());
  float top = 1e9f, bottom = -1e9f;
  for (const ImDrawVert& v : list.VtxBuffer)
    if (v.col == IM_COL32(255, 0, 0, 255))
      top = std::min(top, v.pos.y), bottom = std::max(bottom, v.pos.y);
  EXPECT_GE(bottom - top, 0.03f * kHeight * 0.6f);  // a digit fills most of the letter height
}

TEST_F(WorldLabelDrawerTest, TheFontsHoldTheArrowsTheGameWrites) {
  if (!overlay->Fonts().HasRealFont()) GTEST_SKIP() << "ImGui's own font stands in";
  DrawFrame();  // builds the atlas
  for (const ImWchar arrow : {ImWchar(0x2191), ImWchar(0x2193), ImWchar('A')}) {
    EXPECT_NE(overlay->Fonts().Bold()->FindGlyphNoFallback(arrow), nullptr) << arrow;
    EXPECT_NE(overlay->Fonts().Regular()->FindGlyphNoFallback(arrow), nullptr) << arrow;
  }
}

}  // namespace
