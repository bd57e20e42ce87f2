/*
 * Checks the flat list of draw items that UiWalk::Build makes from the canvases in the scene: its
 * order, rectangles, colours and the flags for drawing and hitting. A test builds a small tree,
 * walks it and looks items up by their object; the list is a snapshot, so a change to the tree
 * shows only after another walk. The later tests send touches through UiEventSystem as well, to
 * tie what is drawn to what can be pressed. Positions assume a 1080 x 1920 screen, whose centre is
 * (540, 960).
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiWalk.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::UiDrawItem;
using engine::UiWalk;

class UiWalkTest : public testsupport::CleanStartTest {
 protected:
  engine::SceneObject& MakeCanvas(const char* name, int order) {
    engine::SceneObject& root = engine::Scene::Current().CreateObject(name);
    root.AddComponent<engine::Canvas>().SetSortOrder(order);
    return root;
  }
  static engine::SceneObject& MakeImage(engine::SceneObject& parent, const char* name,
                                        glm::vec2 size = {100.f, 100.f}) {
    engine::SceneObject& object = engine::Scene::Current().CreateObject(name, &parent);
    object.AddComponent<engine::UiRect>().SetSizeDelta(size);
    object.AddComponent<engine::Image>();
    return object;
  }
  static std::vector<std::string> Names(const std::vector<UiDrawItem>& items) {
    std::vector<std::string> names;
    for (const UiDrawItem& item : items) names.push_back(item.graphic->sceneObject().Name());
    return names;
  }
  std::vector<UiDrawItem> Walk() {
    std::vector<UiDrawItem> items;
    UiWalk::Build(items);
    return items;
  }
  // Matches by the object's address, as names may repeat. A miss is recorded as a failure and the
  // first item returned so the test can run on, which needs a list that is not empty. The result
  // points into items, so that list must outlive it.
  const UiDrawItem& ItemOf(const std::vector<UiDrawItem>& items, const engine::SceneObject& o) {
    for (const UiDrawItem& item : items)
      if (&item.graphic->sceneObject() == &o) return item;
    ADD_FAILURE() << o.Name() << " is not in the walk";
    return items.front();
  }
};

TEST_F(UiWalkTest, ItemsComeByCanvasOrderThenDepthFirst) {
  engine::SceneObject& top = MakeCanvas("Top", 5);
  engine::SceneObject& bottom = MakeCanvas("Bottom", -1);
  MakeImage(top, "T1");
  engine::SceneObject& b1 = MakeImage(bottom, "B1");
  MakeImage(b1, "B1a");
  MakeImage(bottom, "B2");
  // A nested canvas is walked where it sits in its outer canvas, whatever its own order.
  engine::SceneObject& nested = engine::Scene::Current().CreateObject("Nested", &b1);
  nested.AddComponent<engine::Canvas>().SetSortOrder(100);
  MakeImage(nested, "N1");

  // Bottom's order of -1 puts its tree before Top, though Top was created first. Within it a
  // parent precedes its children and siblings keep their creation order; the nested canvas's 100
  // does not move N1 past B2.
  const std::vector<UiDrawItem> items = Walk();
  EXPECT_EQ(Names(items), (std::vector<std::string>{"B1", "B1a", "N1", "B2", "T1"}));
  EXPECT_EQ(items.front().canvasOrder, -1);
  EXPECT_EQ(items.back().canvasOrder, 5);
  // The topmost hit is the last item containing the point.
  const UiDrawItem* hit = UiWalk::HitTest(items, {540.f, 960.f});
  ASSERT_NE(hit, nullptr);
  // B1, B2 and T1 are centred on the same spot, so the draw order decides.
  EXPECT_EQ(hit->graphic->sceneObject().Name(), "T1");
}

// The walk's rectangles must agree with what ScreenRect works out for the same element. Uneven
// scale, an offset, a layout that widens its cells and changed pivots are stacked, so a step taken
// in the wrong order or on the wrong axis shows as a moved edge.
TEST_F(UiWalkTest, RectanglesMatchEachElementsOwnComputation) {
  engine::SceneObject& canvas = MakeCanvas("Canvas", 0);
  engine::SceneObject& panel = MakeImage(canvas, "Panel", {800.f, 300.f});
  panel.transform().SetLocalScale({0.5f, 2.f, 1.f});
  panel.transform().SetLocalPosition({40.f, -30.f, 0.f});
  auto& row = panel.AddComponent<engine::HorizontalLayout>();
  row.SetSpacing(20.f);
  row.SetExpandWidth(true);
  engine::SceneObject& a = MakeImage(panel, "A");
  engine::SceneObject& b = MakeImage(panel, "B");
  auto& bRect = *b.GetComponent<engine::UiRect>();
  engine::SceneObject& corner = MakeImage(b, "Corner", {10.f, 10.f});
  auto& cornerRect = *corner.GetComponent<engine::UiRect>();
  cornerRect.SetAnchors({1.f, 1.f});
  cornerRect.SetPivot({1.f, 1.f});
  bRect.SetPivot({0.f, 0.f});

  const std::vector<UiDrawItem> items = Walk();
  // Panel, A, B and Corner; the canvas object has no graphic and gets no item.
  ASSERT_EQ(items.size(), 4u);
  for (const engine::SceneObject* object : {&panel, &a, &b, &corner}) {
    SCOPED_TRACE(object->Name());
    const engine::UiRect::Rect expected = object->GetComponent<engine::UiRect>()->ScreenRect();
    const UiDrawItem& item = ItemOf(items, *object);
    EXPECT_NEAR(item.screenRect.min.x, expected.min.x, 1e-3f);
    EXPECT_NEAR(item.screenRect.min.y, expected.min.y, 1e-3f);
    EXPECT_NEAR(item.screenRect.max.x, expected.max.x, 1e-3f);
    EXPECT_NEAR(item.screenRect.max.y, expected.max.y, 1e-3f);
  }
  // The panel's vertical scale of 2 reaches Corner, two levels further down.
  EXPECT_FLOAT_EQ(ItemOf(items, corner).scale.y, 2.f);
}

TEST_F(UiWalkTest, ColourCarriesGroupsAlphaAndButtonTint) {
  engine::SceneObject& canvas = MakeCanvas("Canvas", 0);
  canvas.AddComponent<engine::UiGroup>().SetAlpha(0.5f);
  engine::SceneObject& panel = MakeImage(canvas, "Panel");
  panel.AddComponent<engine::UiGroup>().SetAlpha(0.5f);
  engine::SceneObject& plain = MakeImage(panel, "Plain");
  plain.GetComponent<engine::Image>()->SetColor({1.f, 0.5f, 0.f, 0.8f});
  engine::SceneObject& alone = MakeImage(panel, "Alone");
  alone.AddComponent<engine::UiGroup>().SetIgnoreParentGroups(true);
  engine::SceneObject& press = MakeImage(panel, "Button");
  auto& button = press.AddComponent<engine::Button>();

  std::vector<UiDrawItem> items = Walk();
  // The canvas's group and the panel's own multiply: 0.5 x 0.5 = 0.25. Groups touch alpha alone,
  // so Plain keeps its green of 0.5 while its alpha becomes 0.2.
  EXPECT_FLOAT_EQ(ItemOf(items, panel).color.a, 0.25f);
  EXPECT_FLOAT_EQ(ItemOf(items, plain).color.a, 0.8f * 0.25f);
  EXPECT_FLOAT_EQ(ItemOf(items, plain).color.g, 0.5f);
  // Ignoring the parent groups leaves its own group's alpha, which is 1 unless set.
  EXPECT_FLOAT_EQ(ItemOf(items, alone).color.a, 1.f);
  button.SetInteractable(false);
  // A second walk is needed to see the change. The button's image was left white, so its colour is
  // the tint itself, with the alpha still cut by the groups.
  items = Walk();
  const glm::vec4 disabled = button.GetTints().disabled;
  EXPECT_FLOAT_EQ(ItemOf(items, press).color.r, disabled.r);
  EXPECT_FLOAT_EQ(ItemOf(items, press).color.a, disabled.a * 0.25f);
}

TEST_F(UiWalkTest, InvisibleElementsAreLeftOutOrNotDrawn) {
  // The change is applied to a fresh image before the walk. The listed flag says whether the image
  // gets an item at all, and the other two are compared only when it does. An item can be undrawn
  // and still take hits, as the transparent one does.
  struct Case {
    const char* name;
    void (*change)(engine::SceneObject&);
    bool listed, visible, hitTarget;
  };
  const Case cases[] = {
      {"as built", [](engine::SceneObject&) {}, true, true, true},
      {"inactive object", [](engine::SceneObject& o) { o.SetActive(false); }, false, false, false},
      {"disabled image",
       [](engine::SceneObject& o) { o.GetComponent<engine::Image>()->SetEnabled(false); }, false,
       false, false},
      {"fully transparent: still hit",
       [](engine::SceneObject& o) { o.GetComponent<engine::Image>()->SetAlpha(0.f); }, true, false,
       true},
      {"scaled to nothing",
       [](engine::SceneObject& o) { o.transform().SetLocalScale(glm::vec3(0.f)); }, true, false,
       true},
      {"off screen",
       [](engine::SceneObject& o) {
         // The image then spans x 5490 to 5590, far past the right edge at 1080.
         o.GetComponent<engine::UiRect>()->SetAnchoredPosition({5000.f, 0.f});
       },
       true, false, true},
      {"empty fill",
       [](engine::SceneObject& o) {
         auto* image = o.GetComponent<engine::Image>();
         image->SetFill(engine::FillMethod::Radial);
         image->SetFillAmount(0.f);
       },
       true, false, true},
      {"not a ray target",
       [](engine::SceneObject& o) { o.GetComponent<engine::Image>()->SetRaycastTarget(false); },
       true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject& canvas = MakeCanvas("Canvas", 0);
    engine::SceneObject& image = MakeImage(canvas, "Image");
    c.change(image);
    const std::vector<UiDrawItem> items = Walk();
    ASSERT_EQ(items.size(), c.listed ? 1u : 0u);
    if (c.listed) {
      EXPECT_EQ(items[0].visible, c.visible);
      EXPECT_EQ(items[0].hitTarget, c.hitTarget);
    }
    engine::Scene::Current().Destroy(canvas);
    // The canvas must be gone before the next case, which expects one item at most and would count
    // a leftover image.
    engine::Scene::Current().FlushDestroyed();
  }
}

TEST_F(UiWalkTest, LabelsWithoutTextAreNotDrawnAndASteadyWalkAllocatesNothing) {
  engine::SceneObject& canvas = MakeCanvas("Canvas", 0);
  for (int i = 0; i < 20; ++i) MakeImage(canvas, "Image");
  engine::SceneObject& text = engine::Scene::Current().CreateObject("Text", &canvas);
  text.AddComponent<engine::UiRect>();
  auto& label = text.AddComponent<engine::Label>();
  std::vector<UiDrawItem> items;
  // This first build grows the vector. The counted one below has the same 21 items to store, so it
  // must reuse that room.
  UiWalk::Build(items);
  // The label was created last, so its item is at the back; with no text it is listed but not
  // drawn.
  EXPECT_FALSE(items.back().visible);
  // Set outside the counted lambda, so storing the text does not add to the count.
  label.SetText("12");
  EXPECT_EQ(testsupport::AllocationsDuring([&] { UiWalk::Build(items); }), 0u);
  EXPECT_TRUE(items.back().visible);
  EXPECT_EQ(items.back().label, &label);
}

}  // namespace

namespace {

// A held button looks pressed: it and what lies on it are drawn shrunk about its centre and
// tinted, yet a finger at its edge, outside the drawn plate, is still on it.
TEST_F(UiWalkTest, APressedButtonShrinksWithItsCaptionButIsHitWhereItStands) {
  engine::SceneObject& canvas = MakeCanvas("Canvas", 0);
  engine::SceneObject& plate = MakeImage(canvas, "Plate", {400.f, 200.f});
  engine::SceneObject& caption = MakeImage(plate, "Caption", {200.f, 100.f});
  auto& button = plate.AddComponent<engine::Button>();
  button.SetPressedScale(0.9f);
  const std::vector<UiDrawItem> idle = Walk();

  engine::UiEventSystem::Process({.down = true, .held = true, .position = {540.f, 960.f}});
  ASSERT_TRUE(button.IsPressed());
  const std::vector<UiDrawItem> held = Walk();
  for (const engine::SceneObject* piece : {&plate, &caption}) {
    SCOPED_TRACE(piece->Name());
    const UiDrawItem& before = ItemOf(idle, *piece);
    const UiDrawItem& now = ItemOf(held, *piece);
    // The hit rectangle equals the idle one exactly, while the drawn one is 0.9 as large. The
    // caption has no button of its own and takes the shrink from the plate; both are centred on
    // (540, 960), so neither may drift.
    EXPECT_EQ(now.hitRect.min, before.screenRect.min);
    EXPECT_EQ(now.hitRect.max, before.screenRect.max);
    EXPECT_NEAR(now.screenRect.Size().x, before.screenRect.Size().x * 0.9f, 1e-3f);
    EXPECT_NEAR(now.screenRect.Size().y, before.screenRect.Size().y * 0.9f, 1e-3f);
    EXPECT_NEAR(now.scale.x, before.scale.x * 0.9f, 1e-5f);
    const glm::vec2 centre = (now.screenRect.min + now.screenRect.max) * 0.5f;
    EXPECT_NEAR(centre.x, 540.f, 1e-3f);
    EXPECT_NEAR(centre.y, 960.f, 1e-3f);
  }
  EXPECT_EQ(ItemOf(held, plate).color, button.GetTints().pressed);
  const glm::vec2 edge{540.f + 198.f, 960.f};  // inside the plate, outside its shrunk drawing
  // The plate's right edge is at x = 740 at rest and 720 when shrunk, so 738 tells the two
  // rectangles apart.
  EXPECT_FALSE(ItemOf(held, plate).screenRect.Contains(edge));
  int clicks = 0;
  const engine::Subscription counting = button.OnClick().Subscribe([&clicks] { ++clicks; });
  engine::UiEventSystem::Process({.up = true, .position = edge});
  // The release lands outside the drawing yet counts as a click, because it is still inside the
  // hit rectangle.
  EXPECT_EQ(clicks, 1);
  EXPECT_THROW(button.SetPressedScale(0.f), std::invalid_argument);
}

// A spent button is dimmed but stays opaque, and one under a group that does not take touches
// yet (a screen fading in) keeps its own colour: neither shows the world through it.
TEST_F(UiWalkTest, ButtonsNeverTurnSeeThroughOnTheirOwn) {
  engine::SceneObject& canvas = MakeCanvas("Canvas", 0);
  engine::SceneObject& panel = MakeImage(canvas, "Panel");
  auto& group = panel.AddComponent<engine::UiGroup>();
  engine::SceneObject& press = MakeImage(panel, "Button");
  auto& button = press.AddComponent<engine::Button>();
  struct Case {
    const char* name;
    bool buttonOn, groupInteractable;
    glm::vec4 tint;
  };
  const Case cases[] = {{"spent", false, true, button.GetTints().disabled},
                        {"screen fading in", true, false, button.GetTints().normal},
                        {"ready", true, true, button.GetTints().normal}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both flags are set for each case, as one button and one group serve all three. The button's
    // own flag picks the disabled tint; the group's does not.
    button.SetInteractable(c.buttonOn);
    group.SetInteractable(c.groupInteractable);
    // The temporary list lasts to the end of this statement, so the colour is copied out rather
    // than held by reference.
    const glm::vec4 color = ItemOf(Walk(), press).color;
    EXPECT_EQ(color, c.tint);
    EXPECT_FLOAT_EQ(color.a, 1.f);
  }
}

}  // namespace
