/*
 * Hands made-up pointer states to the UI event system and counts the clicks that come out, to
 * settle which element a touch reaches and when it counts as a click. One counter listens to the
 * button itself and the other to the event system, so a test can tell a touch from a click made in
 * code. A press is remembered from one call to the next until the release, so the order of the
 * calls is part of each case. The last test sends the pointer through whole frames instead of
 * calling the event system itself.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessHost.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::UiEventSystem;

// The button is centred here, 200 wide and 100 high, so it reaches from 440 to 640 across and from
// 910 to 1010 in height.
constexpr glm::vec2 kOnButton{540.f, 960.f};
// Outside the panel as well as the button, so nothing is hit here while the overlay is off.
constexpr glm::vec2 kOffButton{100.f, 100.f};

// A canvas with a panel group holding a 200 x 100 button in the middle of the screen, and a
// full-screen overlay drawn after it (on top) that starts switched off.
class UiEventSystemTest : public testsupport::CleanStartTest {
 protected:
  void SetUp() override {
    CleanStartTest::SetUp();
    engine::Scene& scene = engine::Scene::Current();
    engine::SceneObject& root = scene.CreateObject("Canvas");
    canvas = &root.AddComponent<engine::Canvas>();

    // The panel has no image, so it cannot be hit itself; it matters through its group, whose
    // settings reach the button below it.
    engine::SceneObject& panel = scene.CreateObject("Panel", &root);
    panel.AddComponent<engine::UiRect>().SetSizeDelta({600.f, 600.f});
    panelGroup = &panel.AddComponent<engine::UiGroup>();

    engine::SceneObject& buttonObject = scene.CreateObject("Play", &panel);
    buttonObject.AddComponent<engine::UiRect>().SetSizeDelta({200.f, 100.f});
    buttonImage = &buttonObject.AddComponent<engine::Image>();
    button = &buttonObject.AddComponent<engine::Button>();
    clicks = 0;
    // Both subscriptions are kept in members so that they last through the test body.
    subscription = button->OnClick().Subscribe([this] { ++clicks; });
    anyClicks = UiEventSystem::Clicked().Subscribe([this] { ++clicksHeard; });

    overlay = &scene.CreateObject("Overlay", &root);
    auto& overlayRect = overlay->AddComponent<engine::UiRect>();
    // Anchored to opposite corners with no size of its own added, the overlay takes the full size
    // of its canvas.
    overlayRect.SetAnchorMin({0.f, 0.f});
    overlayRect.SetAnchorMax({1.f, 1.f});
    overlayRect.SetSizeDelta({0.f, 0.f});
    // Fully transparent on purpose: what the player cannot see may still stop the pointer.
    overlay->AddComponent<engine::Image>().SetColor({0.f, 0.f, 0.f, 0.f});
    overlayGroup = &overlay->AddComponent<engine::UiGroup>();
    overlay->SetActive(false);
  }

  // Press and release come in two calls, as from two frames, so the press has to be remembered in
  // between.
  static void Tap(glm::vec2 at) {
    UiEventSystem::Process({.down = true, .held = true, .position = at});
    UiEventSystem::Process({.up = true, .position = at});
  }

  // The scene owns what these point to; they are good as long as the fixture's scene is.
  engine::Canvas* canvas = nullptr;
  engine::UiGroup* panelGroup = nullptr;
  engine::Image* buttonImage = nullptr;
  engine::Button* button = nullptr;
  engine::SceneObject* overlay = nullptr;
  engine::UiGroup* overlayGroup = nullptr;
  engine::Subscription subscription;
  engine::Subscription anyClicks;
  int clicks = 0;
  int clicksHeard = 0;  // through the event system's Clicked
};

TEST_F(UiEventSystemTest, PressAndReleaseOverTheButtonClicksOnce) {
  UiEventSystem::Process({.down = true, .held = true, .position = kOnButton});
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(button->Tint(), button->GetTints().pressed);
  // The press alone changes the look of the button; the click comes with the release.
  EXPECT_EQ(clicks, 0);
  // A frame in which the pointer is merely held neither clicks nor ends the press.
  UiEventSystem::Process({.held = true, .position = kOnButton});
  UiEventSystem::Process({.up = true, .position = kOnButton});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->IsPressed());
  // Down and up in one frame is a tap too.
  UiEventSystem::Process({.down = true, .up = true, .position = kOnButton});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(clicksHeard, 2) << "each click is heard by every button's listener";
  button->Click();
  EXPECT_EQ(clicksHeard, 2) << "a click made in code is no touch";
}

TEST_F(UiEventSystemTest, ReleasingElsewhereOrPressingElsewhereDoesNotClick) {
  UiEventSystem::Process({.down = true, .held = true, .position = kOnButton});
  UiEventSystem::Process({.up = true, .position = kOffButton});
  UiEventSystem::Process({.down = true, .held = true, .position = kOffButton});
  UiEventSystem::Process({.up = true, .position = kOnButton});
  EXPECT_EQ(clicks, 0);
  // The first release came away from the button and still had to let go of it, or the later
  // release over the button might have clicked.
  EXPECT_EQ(UiEventSystem::PressedButton(), nullptr);
}

// A host between frames asks which link a press would open; it is the click's, nothing more.
TEST_F(UiEventSystemTest, APressOpensTheLinkOfTheButtonItWouldClick) {
  constexpr const char* kLink = "https://example.org/rate";
  struct Case {
    const char* what;
    glm::vec2 down, up;
    bool interactable, overlayOn;
    const char* link;
  };
  // The rows follow the rules of a real click: both ends of the press must be over the button, and
  // it must be switched on and not covered. An empty link means that nothing would open.
  const Case cases[] = {
      {"pressed and released over the button", kOnButton, kOnButton, true, false, kLink},
      {"released elsewhere", kOnButton, kOffButton, true, false, ""},
      {"pressed elsewhere", kOffButton, kOnButton, true, false, ""},
      {"a button switched off", kOnButton, kOnButton, false, false, ""},
      {"a button under a blocking overlay", kOnButton, kOnButton, true, true, ""},
  };
  button->SetLink(kLink);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    button->SetInteractable(c.interactable);
    overlay->SetActive(c.overlayOn);
    EXPECT_EQ(UiEventSystem::LinkOfClick(c.down, c.up), c.link);
  }
  // The last row leaves the overlay on. Without these two lines the empty answer below would come
  // from the overlay and not from the missing link.
  button->SetInteractable(true);
  overlay->SetActive(false);
  button->SetLink({});
  EXPECT_EQ(UiEventSystem::LinkOfClick(kOnButton, kOnButton), "") << "a button that opens none";
  EXPECT_EQ(clicks, 0) << "asking clicks nothing";
}

TEST_F(UiEventSystemTest, GroupsBlockOrLetThePointerThrough) {
  struct Case {
    const char* name;
    bool overlayOn, overlayBlocks, panelBlocks, panelInteractable, ignoreParents;
    bool clicked, overUi;
  };
  // Blocking and interactable differ in what is left of the hit. When the panel does not block,
  // the button is not found at all and the pointer is not over the UI; when it is not
  // interactable, the button is still hit and covers what lies behind it, but does not click. The
  // row that ignores parents must come last, because the group it adds to the button is not taken
  // away again.
  const Case cases[] = {
      {"nothing above", false, true, true, true, false, true, true},
      {"blocking overlay, even fully transparent", true, true, true, true, false, false, true},
      {"overlay that lets rays through", true, false, true, true, false, true, true},
      {"panel not blocking: the button is not hit", false, true, false, true, false, false, false},
      {"panel not interactable: hit but no click", false, true, true, false, false, false, true},
      {"ignoring parent groups", false, true, true, false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    overlay->SetActive(c.overlayOn);
    overlayGroup->SetBlocksRaycasts(c.overlayBlocks);
    panelGroup->SetBlocksRaycasts(c.panelBlocks);
    panelGroup->SetInteractable(c.panelInteractable);
    // The button's own group cuts it off from the panel's settings, so it clicks although the
    // panel is not interactable.
    if (c.ignoreParents)
      button->sceneObject().AddComponent<engine::UiGroup>().SetIgnoreParentGroups(true);
    // Both counters start again in every row, so each expects at most one click.
    clicks = 0;
    clicksHeard = 0;
    Tap(kOnButton);
    EXPECT_EQ(clicks, c.clicked ? 1 : 0);
    EXPECT_EQ(clicksHeard, clicks);
    EXPECT_EQ(UiEventSystem::IsOverUi(kOnButton), c.overUi);
  }
}

TEST_F(UiEventSystemTest, ButtonSwitchesAndHiddenElementsStopClicks) {
  button->SetInteractable(false);
  Tap(kOnButton);
  EXPECT_EQ(button->Tint(), button->GetTints().disabled);
  // Each switch is put back before the next one is tried, so every tap has a single reason to
  // miss.
  button->SetInteractable(true);
  buttonImage->SetRaycastTarget(false);
  Tap(kOnButton);
  buttonImage->SetRaycastTarget(true);
  // At zero scale the button has no area left to hit, though it is active, switched on and a
  // raycast target again.
  button->sceneObject().transform().SetLocalScale(glm::vec3(0.f));  // popped out
  Tap(kOnButton);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(clicksHeard, 0);
  EXPECT_FALSE(UiEventSystem::IsOverUi(kOffButton));
}

TEST_F(UiEventSystemTest, HigherCanvasLiesOnTop) {
  engine::Scene& scene = engine::Scene::Current();
  engine::SceneObject& popupRoot = scene.CreateObject("Popup");
  auto& popupCanvas = popupRoot.AddComponent<engine::Canvas>();
  engine::SceneObject& cover = scene.CreateObject("Cover", &popupRoot);
  // Larger than the button and with the same middle, so it hides the whole of it. It has no button
  // of its own: when it is on top, the tap ends there and clicks nothing.
  cover.AddComponent<engine::UiRect>().SetSizeDelta({300.f, 300.f});
  auto& coverImage = cover.AddComponent<engine::Image>();

  popupCanvas.SetSortOrder(-1);  // below the game canvas
  Tap(kOnButton);
  EXPECT_EQ(clicks, 1);
  // Nothing but the sort order changes between the two taps, so the count staying at 1 is due to
  // it alone.
  popupCanvas.SetSortOrder(5);
  Tap(kOnButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(UiEventSystem::Raycast(kOnButton), &coverImage);
}

TEST_F(UiEventSystemTest, FramesRouteTheInjectedPointer) {
  // The fixture's button and counters belong to the scene before this, so the test makes its own
  // and does not use them.
  engine::HeadlessHost host;  // a clean start of its own: build the scene again
  engine::Scene& scene = engine::Scene::Current();
  int hostClicks = 0;
  // Declared outside the start function, so the subscription outlives it and is still there when
  // the frames run.
  engine::Subscription sub;
  host.Start([&](engine::Scene&) {
    engine::SceneObject& root = scene.CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();
    engine::SceneObject& b = scene.CreateObject("Button", &root);
    b.AddComponent<engine::UiRect>().SetSizeDelta({200.f, 100.f});
    b.AddComponent<engine::Image>();
    sub = b.AddComponent<engine::Button>().OnClick().Subscribe([&] { ++hostClicks; });
  });
  host.Step();
  // An injected pointer takes effect in the next step, so the press and the release each get a
  // frame of their own.
  engine::Input::InjectPointerDown(kOnButton);
  host.Step();
  EXPECT_TRUE(UiEventSystem::IsPointerOverUi());
  engine::Input::InjectPointerUp(kOnButton);
  host.Step();
  EXPECT_EQ(hostClicks, 1);
  engine::Input::InjectPointerDown(kOffButton);
  host.Step();
  EXPECT_FALSE(UiEventSystem::IsPointerOverUi());
}

}  // namespace
