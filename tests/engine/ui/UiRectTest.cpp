/*
 * Checks how canvas scale, anchors, pivots, transforms, a row layout and the safe area combine
 * into the pixel rectangle an element reports. A test builds a canvas, hangs elements under it,
 * sets their properties and compares ScreenRect with edges worked out by hand, counted in pixels
 * from the lower left with y running up. Sizes given to elements are canvas units, which the
 * canvas scale turns into pixels. Where no screen size is set, the numbers rest on a clean start
 * of 1080 x 1920 at scale 1.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiRect.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::Canvas;
using engine::UiRect;

class UiRectTest : public testsupport::CleanStartTest {
 protected:
  // Keeps the component for the scaling tests and returns the object, which MakeRect takes as a
  // parent. The canvas pointer is null until this has run.
  engine::SceneObject& MakeCanvas() {
    engine::SceneObject& object = engine::Scene::Current().CreateObject("Canvas");
    canvas = &object.AddComponent<Canvas>();
    return object;
  }
  // The element keeps its defaults, and tests lean on them: with centred anchors and pivot, a size
  // delta alone places it around the parent's centre.
  UiRect& MakeRect(engine::SceneObject& parent, const char* name) {
    return engine::Scene::Current().CreateObject(name, &parent).AddComponent<UiRect>();
  }
  Canvas* canvas = nullptr;
};

void ExpectRect(const UiRect::Rect& rect, glm::vec2 min, glm::vec2 max) {
  EXPECT_NEAR(rect.min.x, min.x, 1e-3f);
  EXPECT_NEAR(rect.min.y, min.y, 1e-3f);
  EXPECT_NEAR(rect.max.x, max.x, 1e-3f);
  EXPECT_NEAR(rect.max.y, max.y, 1e-3f);
}

// The scale blends width / 1080 and height / 1920, from width alone at match 0 to height alone at
// 1. The blend is geometric: 720 x 1920 at 0.5 gives sqrt(0.6667 x 1) = 0.8165, not the average
// 0.8333.
TEST_F(UiRectTest, CanvasScalesFromThePortraitReference) {
  struct Case {
    int width, height;
    float match, scale;
  };
  const Case cases[] = {{1080, 1920, 0.f, 1.f}, {540, 960, 0.5f, 0.5f},
                        {1080, 2400, 0.f, 1.f}, {1080, 2400, 1.f, 1.25f},
                        {2160, 1920, 1.f, 1.f}, {720, 1920, 0.5f, 0.81650f}};
  MakeCanvas();
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.width, c.height);
    canvas->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << c.width << "x" << c.height;
    EXPECT_NEAR(canvas->Size().x * c.scale, static_cast<float>(c.width), 1e-2f);
  }
}

// The shorter side is measured against 1080 whichever way the screen is turned. At 1536 x 2048 the
// scale is 1.4222, so the height is 2048 / 1.4222 = 1440 units.
TEST_F(UiRectTest, CanvasScaledByTheShortSideFitsEitherWayUp) {
  struct Case {
    int width, height;
    float scale;
    glm::vec2 size;  // canvas units
  };
  const Case cases[] = {{1080, 1920, 1.f, {1080.f, 1920.f}},
                        {540, 960, 0.5f, {1080.f, 1920.f}},
                        {1080, 2520, 1.f, {1080.f, 2520.f}},
                        {1536, 2048, 1536.f / 1080.f, {1080.f, 1440.f}},
                        {1280, 720, 720.f / 1080.f, {1920.f, 1080.f}}};
  MakeCanvas();
  canvas->SetMatchWidthOrHeight(1.f);  // ignored while scaling by the short side
  canvas->SetScaleByShortSide(true);
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.width, c.height);
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f) << c.width << "x" << c.height;
    EXPECT_NEAR(canvas->Size().x, c.size.x, 1e-2f) << c.width << "x" << c.height;
    EXPECT_NEAR(canvas->Size().y, c.size.y, 1e-2f) << c.width << "x" << c.height;
  }
}

TEST_F(UiRectTest, AnchorsPivotAndPositionPlaceTheRectangle) {
  engine::Screen::SetSize(540, 960);  // scale 0.5: canvas units are two pixels each
  engine::SceneObject& root = MakeCanvas();
  UiRect& corner = MakeRect(root, "Corner");
  corner.SetAnchors({1.f, 1.f});
  corner.SetPivot({1.f, 1.f});
  corner.SetSizeDelta({100.f, 50.f});
  corner.SetAnchoredPosition({-10.f, -20.f});
  // The pivot is the rectangle's own upper-right corner, set 10 units left of and 20 below the
  // canvas corner. That gives x 970 to 1070 and y 1850 to 1900, or 485 to 535 and 925 to 950 in
  // pixels.
  ExpectRect(corner.ScreenRect(), {(1080.f - 110.f) / 2, (1920.f - 70.f) / 2},
             {1070.f / 2, 1900.f / 2});
  EXPECT_TRUE(corner.ContainsScreenPoint({530.f, 945.f}));
  EXPECT_FALSE(corner.ContainsScreenPoint({536.f, 945.f}));
}

TEST_F(UiRectTest, StretchedRectangleFollowsItsOffsets) {
  engine::SceneObject& root = MakeCanvas();
  UiRect& panel = MakeRect(root, "Panel");
  panel.SetAnchorMin({0.f, 0.f});
  panel.SetAnchorMax({1.f, 1.f});
  panel.SetOffsetMin({10.f, 20.f});
  panel.SetOffsetMax({-30.f, -40.f});
  ExpectRect(panel.ScreenRect(), {10.f, 20.f}, {1050.f, 1880.f});
  EXPECT_EQ(panel.OffsetMin(), glm::vec2(10.f, 20.f));
  EXPECT_EQ(panel.OffsetMax(), glm::vec2(-30.f, -40.f));

  panel.SetSize({200.f, 100.f});  // the anchors stay stretched; the size delta absorbs it
  EXPECT_NEAR(panel.Size().x, 200.f, 1e-3f);
  EXPECT_NEAR(panel.Size().y, 100.f, 1e-3f);
  // With the anchors a full canvas apart, the size delta is the size less that span, here -880.
  EXPECT_NEAR(panel.SizeDelta().x, 200.f - 1080.f, 1e-3f);
}

TEST_F(UiRectTest, TransformScaleAndOffsetApplyAboutThePivotDownTheHierarchy) {
  engine::SceneObject& root = MakeCanvas();
  UiRect& parent = MakeRect(root, "Parent");  // centred, pivot in the middle
  parent.SetSizeDelta({400.f, 400.f});
  parent.transform().SetLocalScale({0.5f, 0.5f, 1.f});
  UiRect& child = MakeRect(parent.sceneObject(), "Child");
  child.SetAnchors({0.f, 0.f});
  child.SetPivot({0.f, 0.f});
  child.SetSizeDelta({100.f, 100.f});
  child.transform().SetLocalPosition({20.f, 0.f, 0.f});
  // Parent spans [340, 740] x [760, 1160] unscaled; halved about its centre (540, 960).
  ExpectRect(parent.ScreenRect(), {440.f, 860.f}, {640.f, 1060.f});
  // The child hangs from the parent's lower-left corner, at (440, 860) once halved. Its offset of
  // 20 and size of 100 shrink with the parent to 10 and 50 pixels.
  ExpectRect(child.ScreenRect(), {450.f, 860.f}, {500.f, 910.f});

  parent.transform().SetLocalScale(glm::vec3(0.f));  // popped out: nothing left to hit
  EXPECT_EQ(child.ScreenRect().Size(), glm::vec2(0.f));
}

TEST_F(UiRectTest, HorizontalLayoutPlacesActiveChildrenInARow) {
  engine::SceneObject& root = MakeCanvas();
  UiRect& row = MakeRect(root, "Row");
  row.SetSizeDelta({500.f, 100.f});  // [290, 790] x [910, 1010]
  auto& layout = row.sceneObject().AddComponent<engine::HorizontalLayout>();
  layout.SetSpacing(10.f);
  layout.SetPadding({.left = 5.f, .right = 5.f, .top = 10.f, .bottom = 10.f});
  UiRect* cells[3];
  for (int i = 0; i < 3; ++i) {
    cells[i] = &MakeRect(row.sceneObject(), "Cell");
    cells[i]->SetSizeDelta({100.f, 40.f});
  }
  // Padding leaves x 295 to 785 and y 920 to 1000. Cells start at the left, 110 apart with the
  // spacing, and are centred on y = 960, so the third begins at 295 + 220 = 515.
  ExpectRect(cells[0]->ScreenRect(), {295.f, 940.f}, {395.f, 980.f});
  ExpectRect(cells[2]->ScreenRect(), {515.f, 940.f}, {615.f, 980.f});

  cells[1]->sceneObject().SetActive(false);  // skipped: the third moves up
  ExpectRect(cells[2]->ScreenRect(), {405.f, 940.f}, {505.f, 980.f});

  layout.SetHorizontalAlignment(engine::HorizontalLayout::RowAlignment::Right);
  layout.SetVerticalAlignment(engine::HorizontalLayout::ColumnAlignment::Top);
  // The row now ends at 790 - 5 = 785 and its top is 1010 - 10 = 1000; the cell keeps its 100 x
  // 40.
  ExpectRect(cells[2]->ScreenRect(), {685.f, 960.f}, {785.f, 1000.f});

  layout.SetExpandWidth(true);
  layout.SetControlHeight(true);
  // The two active cells share 490 less one gap of 10, so each becomes 240 wide, and the height
  // fills the 80 between the paddings.
  ExpectRect(cells[0]->ScreenRect(), {295.f, 920.f}, {535.f, 1000.f});
  ExpectRect(cells[2]->ScreenRect(), {545.f, 920.f}, {785.f, 1000.f});
}

TEST_F(UiRectTest, SafeAreaFollowsTheScreensSafeRectangleAndItsChildrenStayInside) {
  // A notch of 80 pixels at the top and a bar of 40 at the bottom, on a half-size screen.
  engine::Screen::SetSize(540, 960, {{0.f, 40.f}, {540.f, 840.f}});
  engine::SceneObject& root = MakeCanvas();
  UiRect& safe = MakeRect(root, "Safe Area");
  safe.SetSizeDelta({10.f, 10.f});  // ignored while the safe area stands for the rectangle
  auto& area = safe.sceneObject().AddComponent<engine::SafeArea>();
  ExpectRect(safe.ScreenRect(), {0.f, 40.f}, {540.f, 880.f});

  UiRect& corner = MakeRect(safe.sceneObject(), "Corner");
  corner.SetAnchors({1.f, 1.f});
  corner.SetPivot({1.f, 1.f});
  corner.SetSizeDelta({100.f, 50.f});  // canvas units: 50 x 25 pixels
  ExpectRect(corner.ScreenRect(), {490.f, 855.f}, {540.f, 880.f});

  engine::Screen::SetSize(540, 960);  // no notch: read afresh, the whole screen
  ExpectRect(safe.ScreenRect(), {0.f, 0.f}, {540.f, 960.f});

  engine::Screen::SetSize(540, 960, {{0.f, 40.f}, {540.f, 840.f}});
  area.SetEnabled(false);  // the rectangle's own anchors and size again
  // The notch is back, so neither the safe area nor the whole screen explains this result: 10
  // units, or 5 pixels, about the centre (270, 480).
  ExpectRect(safe.ScreenRect(), {267.5f, 477.5f}, {272.5f, 482.5f});
}

}  // namespace
