/*
 * Checks what the UI overlay hands to ImGui for images, fills, labels, buttons and the joystick.
 * DrawFixture places elements on a 540 x 960 screen, where a canvas unit is half a pixel, and
 * draws a frame without GL. Some tests then pick out vertices by their packed colour, and others
 * paint the frame with SoftwareRaster and read pixels. Elements and touches are placed with y up
 * from the bottom, while vertices and raster rows run down from the top, so expected heights are
 * flipped.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "engine/core/HeadlessHost.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/draw/SoftwareRaster.h"
#include "tests/engine/ui/draw/DrawFixture.h"
#include "tests/support/AllocationCounter.h"

namespace {

using engine::ImageShape;

constexpr glm::vec4 kRed{1.f, 0.f, 0.f, 1.f};

// The limits start inverted, so the first vertex sets both; with no vertices they stay that way
// and the count alone has meaning.
struct Bounds {
  ImVec2 min{FLT_MAX, FLT_MAX};
  ImVec2 max{-FLT_MAX, -FLT_MAX};
  int vertices = 0;
};

// The vertices of `list` in exactly this colour (packed).
Bounds VerticesOfColour(const ImDrawList& list, ImU32 colour) {
  Bounds bounds;
  for (const ImDrawVert& v : list.VtxBuffer) {
    // Anti-aliased edges fade to the same colour at zero alpha, so an exact match leaves the
    // fringe out.
    if (v.col != colour) continue;
    ++bounds.vertices;
    bounds.min = ImVec2(std::min(bounds.min.x, v.pos.x), std::min(bounds.min.y, v.pos.y));
    bounds.max = ImVec2(std::max(bounds.max.x, v.pos.x), std::max(bounds.max.y, v.pos.y));
  }
  return bounds;
}

class UiDrawerTest : public DrawFixture {};

TEST_F(UiDrawerTest, EveryShapeDrawsInsideItsRectangleInItsColour) {
  // 100 x 60 pixels with the lower-left corner at (20, 40): ImGui's y runs down from the top.
  const ImVec2 min(20.f, kHeight - 100.f);
  const ImVec2 max(120.f, kHeight - 40.f);
  constexpr float kFringe = 1.5f;  // anti-aliased edges reach a little beyond
  for (const ImageShape shape : {ImageShape::Solid, ImageShape::RoundedRect, ImageShape::Circle,
                                 ImageShape::Coin, ImageShape::Star, ImageShape::Gear,
                                 ImageShape::Sound, ImageShape::Vibration, ImageShape::Finger}) {
    SCOPED_TRACE(static_cast<int>(shape));
    engine::Image& image = PlaceImage({20.f, 40.f}, {200.f, 120.f}, kRed, shape);
    const ImDrawList& list = Background(DrawFrame());
    const Bounds red = VerticesOfColour(list, IM_COL32(255, 0, 0, 255));
    EXPECT_GE(red.vertices, 3);
    EXPECT_GE(red.min.x, min.x - kFringe);
    EXPECT_GE(red.min.y, min.y - kFringe);
    EXPECT_LE(red.max.x, max.x + kFringe);
    EXPECT_LE(red.max.y, max.y + kFringe);
    if (shape == ImageShape::Solid || shape == ImageShape::RoundedRect) {
      EXPECT_NEAR(red.min.x, min.x, 0.5f);  // rounded shapes' solid part is inset by AA
      EXPECT_NEAR(red.max.y, max.y, 0.5f);
    } else {
      // Icons and circles keep to the centred square.
      EXPECT_GE(red.min.x, 40.f - kFringe);
      // The square takes the shorter side, 60 pixels, centred on x = 70, so it runs from 40 to
      // 100.
      EXPECT_LE(red.max.x, 100.f + kFringe);
    }
    engine::Scene::Current().Destroy(image.sceneObject());
    // The next shape is drawn in the same red, so this image must be gone before those vertices
    // are gathered.
    engine::Scene::Current().FlushDestroyed();
  }
}

TEST_F(UiDrawerTest, GroupAlphaAndFillsShapeWhatIsDrawn) {
  engine::Image& image = PlaceImage({0.f, 0.f}, {200.f, 100.f}, kRed);
  canvas->AddComponent<engine::UiGroup>().SetAlpha(0.5f);
  // One plain quad. Half alpha packs as 0.5 x 255 = 127.5, rounded to 128.
  EXPECT_EQ(VerticesOfColour(Background(DrawFrame()), IM_COL32(255, 0, 0, 128)).vertices, 4);

  struct Case {
    engine::FillMethod method;
    float amount;
    ImVec4 clip;  // the draw command's clip rectangle
  };
  // The image covers x 0 to 100 and the bottom 50 rows. A quarter across clips at x = 25; half
  // upward keeps the lower 25 rows, from y = 935 to 960.
  const Case cases[] = {
      {engine::FillMethod::Horizontal, 0.25f, ImVec4(0.f, kHeight - 50.f, 25.f, kHeight)},
      {engine::FillMethod::Vertical, 0.5f, ImVec4(0.f, kHeight - 25.f, 100.f, kHeight)},
  };
  for (const Case& c : cases) {
    image.SetFill(c.method);
    image.SetFillAmount(c.amount);
    const ImDrawList& list = Background(DrawFrame());
    bool found = false;
    // A fill shows as a clip rectangle that ends short of the screen's right edge, which tells its
    // command from the rest. The found flag keeps the loop from passing when there is none.
    for (const ImDrawCmd& cmd : list.CmdBuffer)
      if (cmd.ElemCount > 0 && cmd.ClipRect.z < kWidth) {
        found = true;
        EXPECT_FLOAT_EQ(cmd.ClipRect.x, c.clip.x);
        EXPECT_FLOAT_EQ(cmd.ClipRect.y, c.clip.y);
        EXPECT_FLOAT_EQ(cmd.ClipRect.z, c.clip.z);
        EXPECT_FLOAT_EQ(cmd.ClipRect.w, c.clip.w);
      }
    EXPECT_TRUE(found);
  }
  // A radial quarter from the top, clockwise: only the upper-right quarter of the image.
  image.SetFill(engine::FillMethod::Radial);
  image.SetFillAmount(0.25f);
  const Bounds pie = VerticesOfColour(Background(DrawFrame()), IM_COL32(255, 0, 0, 128));
  // The image's centre is (50, 935), so the slice may not reach left of it or below it, give or
  // take the fringe.
  EXPECT_GE(pie.min.x, 50.f - 1.5f);
  EXPECT_LE(pie.max.y, kHeight - 25.f + 1.5f);
}

TEST_F(UiDrawerTest, LabelsDrawTheirGlyphsAlignedWithTheRealFontsWidth) {
  engine::SceneObject& object = Place("Text", {100.f, 100.f}, {400.f, 100.f});
  auto& label = object.AddComponent<engine::Label>();
  label.SetFontSize(40.f);  // 20 pixels
  label.SetText("Play");
  label.SetColor({0.1f, 0.1f, 0.1f, 1.f});
  label.SetAlignment(engine::TextAlignment::Right);
  // 0.1 x 255 = 25.5 packs as 26. In pixels the rectangle runs from x = 100 to 300.
  const Bounds dark = VerticesOfColour(Background(DrawFrame()), IM_COL32(26, 26, 26, 255));
  EXPECT_EQ(dark.vertices, 4 * 4);      // a quad per glyph, no shadow under dark text
  EXPECT_NEAR(dark.max.x, 300.f, 2.f);  // the right edge of the rectangle
  const float width = overlay->Fonts().TextWidth("Play", 20.f, false);
  EXPECT_NEAR(dark.max.x - dark.min.x, width, 3.f);
  // The overlay makes its fonts the current metrics, so text is measured with the fonts it is
  // drawn with.
  EXPECT_EQ(&engine::FontMetrics::Current(), &overlay->Fonts());
  // Light text gets a shadow: twice the glyphs.
  label.SetColor({1.f, 1.f, 1.f, 1.f});
  EXPECT_EQ(Background(DrawFrame()).VtxBuffer.Size, 2 * 4 * 4);
}

TEST_F(UiDrawerTest, AButtonShowsItsColourWhereItIsHitAndDarkensWhilePressed) {
  engine::Image& plate =
      PlaceImage({170.f, 430.f}, {400.f, 200.f}, {0.2f, 0.8f, 0.3f, 1.f}, ImageShape::RoundedRect);
  auto& button = plate.sceneObject().AddComponent<engine::Button>();
  engine::SoftwareRaster raster(kWidth, kHeight, {0.1f, 0.1f, 0.4f, 1.f});
  raster.Draw(DrawFrame());
  // The plate covers x 170 to 370 and y 430 to 530 from the bottom, so its centre is (270, 480);
  // kHeight - y turns that into a raster row.
  const glm::vec4 centre = raster.Pixel(270, kHeight - 480);
  EXPECT_NEAR(centre.g, 0.8f, 0.01f);
  EXPECT_NEAR(centre.r, 0.2f, 0.01f);
  EXPECT_NEAR(raster.Pixel(150, kHeight - 480).b, 0.4f, 0.01f);  // beside it: the background
  EXPECT_NEAR(raster.Pixel(171, kHeight - 431).b, 0.4f, 0.1f);   // the rounded corner is cut

  engine::UiEventSystem::Process({.down = true, .held = true, .position = {270.f, 480.f}});
  ASSERT_TRUE(button.IsPressed());
  // The raster still holds the first frame, so it is cleared to judge the pressed one alone.
  raster.Clear({0.f, 0.f, 0.f, 1.f});
  raster.Draw(DrawFrame());
  EXPECT_NEAR(raster.Pixel(270, kHeight - 480).g, 0.8f * button.GetTints().pressed.g, 0.01f);
}

TEST_F(UiDrawerTest, TheJoystickIsDrawnWhereTheFingerHoldsIt) {
  engine::HeadlessHost host;  // input reaches the joystick at a frame's poll
  overlay = std::make_unique<engine::UiOverlay>();
  engine::FloatingJoystick* joystick = nullptr;
  host.Start([&](engine::Scene& scene) {
    joystick = &scene.CreateObject("Joystick").AddComponent<engine::FloatingJoystick>();
  });
  host.Step();
  EXPECT_EQ(DrawFrame().TotalVtxCount, 0);  // no finger, no joystick
  // An injected touch waits for the poll in the next Step. Down and move get a step each, so the
  // joystick sees the press first and then the 80 pixel drag.
  engine::Input::InjectTouchDown(1, {300.f, 200.f});
  host.Step();
  engine::Input::InjectTouchMove(1, {380.f, 200.f});
  host.Step();
  ASSERT_TRUE(joystick->IsShown());
  const Bounds handle = VerticesOfColour(Background(DrawFrame()), IM_COL32(255, 255, 255, 115));
  const float r = joystick->Radius() * 0.34f;
  EXPECT_NEAR((handle.min.x + handle.max.x) * 0.5f, 380.f, 1.f);
  EXPECT_NEAR((handle.min.y + handle.max.y) * 0.5f,
              static_cast<float>(engine::Screen::Height()) - 200.f, 1.f);
  EXPECT_NEAR(handle.max.x - handle.min.x, 2.f * r, 2.f);
}

TEST_F(UiDrawerTest, SteadyFramesAllocateNothing) {
  for (int i = 0; i < 12; ++i) {
    // Twelve images take shape values 0 to 8 and fill values 0 to 3 in turn, so the counted frame
    // goes through many combinations at once.
    engine::Image& image =
        PlaceImage({10.f * i, 10.f * i}, {100.f, 100.f}, kRed, static_cast<ImageShape>(i % 9));
    image.SetFill(static_cast<engine::FillMethod>(i % 4));
    image.SetFillAmount(0.6f);
    auto& label = Place("Text", {20.f * i, 500.f}, {300.f, 80.f}).AddComponent<engine::Label>();
    label.SetText("<b>Level</b> <color=yellow>" + std::to_string(i) + "</color> of many words");
  }
  // With the panel open, its drawing falls under the same count.
  overlay->Panel().SetOpen(true);
  for (int i = 0; i < 5; ++i) DrawFrame();  // ImGui and the drawer grow their buffers once
  EXPECT_EQ(testsupport::AllocationsDuring([&] { DrawFrame(); }), 0u);
}

TEST_F(UiDrawerTest, TheHintsFingerStandsAtThreeToOneOnLightAndDarkGround) {
  constexpr glm::vec4 kWhite{1.f};
  PlaceImage({200.f, 400.f}, {170.f, 170.f}, kWhite, ImageShape::Finger);
  for (const glm::vec4 ground :
       {kWhite, glm::vec4(0.94f, 0.95f, 0.96f, 1.f), glm::vec4(0.55f, 0.8f, 0.48f, 1.f),
        glm::vec4(0.1f, 0.1f, 0.12f, 1.f)}) {
    SCOPED_TRACE(std::to_string(ground.r));
    // White on white has a contrast of 1:1, so there the outline has to bring the 3:1; on the
    // darkest ground the white fill alone gives about 17:1. Read draws over the ground and its
    // inverse to find the opaque pixels, and nine tenths of the runs must pass.
    EXPECT_GE(Read(ground, kWhite).edgesAtThree, 0.9f);
  }
}

}  // namespace
