/*
 * Lays out the lobby, HUD, win and fail screens on four phone sizes and checks their geometry in
 * pixels. Signals first bring all four roots up together; then each phone's size is set in turn
 * and every root is measured under it. Graphics are compared with the safe area they sit in, and
 * the direct children of that area with one another.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/ui/screens/FailScreen.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/LobbyScreen.h"
#include "game/ui/screens/WinScreen.h"
#include "tests/game/ui/screens/ScreensFixture.h"

namespace {

// Each edge may stick out by up to kSlack: against an outer rect starting at x = 0, an inner one
// starting at -0.4 passes and one at -0.6 fails.
bool Inside(const engine::UiRect::Rect& inner, const engine::UiRect::Rect& outer) {
  constexpr float kSlack = 0.5f;  // pixels
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}
// The comparisons are strict, so rects that merely share an edge, such as x 0..100 and 100..200,
// do not overlap.
bool Overlap(const engine::UiRect::Rect& a, const engine::UiRect::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

using ScreenLayoutTest = ScreensFixture;

// On phones of other shapes, notched ones included, everything a screen lays out inside its
// safe area stays there, and the pieces side by side in it do not cover one another.
TEST_F(ScreenLayoutTest, EveryScreenFitsItsSafeAreaWithoutOverlapsOnOtherPhones) {
  struct Phone {
    const char* name;
    int width, height;
    engine::Screen::Rect safeArea;
  };
  const Phone phones[] = {{"reference", 1080, 1920, {}},
                          {"tall with a notch", 1080, 2400, {{0.f, 60.f}, {1080.f, 2220.f}}},
                          {"small", 720, 1280, {}},
                          {"wide", 1536, 2048, {}}};
  // The lobby request comes after the other signals and hides the HUD, so the HUD is switched back
  // on by hand at the end. All four roots have to be active for the assertion in the loop to hold.
  Announce(0);
  SignalExt::Fire(Hub::GameStarted);
  SignalExt::Fire(Hub::LevelFailed);
  win->TurnOnScreen();
  SignalExt::Fire(Hub::RequestLobbyTransition);  // the lobby again; the HUD hides
  hud->Toggle(true);
  const std::vector<engine::SceneObject*> roots{lobby->Root(), hud->Root(), win->Root(),
                                                fail->Root()};

  for (const Phone& phone : phones) {
    // No frame runs between the resize and the measurements, so ScreenRect has to follow the new
    // size when it is read.
    engine::Screen::SetSize(phone.width, phone.height, phone.safeArea);
    for (engine::SceneObject* root : roots) {
      ASSERT_TRUE(root->ActiveInHierarchy());
      engine::SceneObject* safe = root->FindChild("Safe Area");
      ASSERT_NE(safe, nullptr);
      const engine::UiRect::Rect area = safe->GetComponent<engine::UiRect>()->ScreenRect();
      std::vector<engine::Graphic*> graphics;
      safe->GetComponentsInChildren(graphics);
      for (const engine::Graphic* graphic : graphics)
        EXPECT_TRUE(Inside(graphic->Rect()->ScreenRect(), area))
            << phone.name << ": " << graphic->sceneObject().Name() << " of "
            << root->Parent()->Name();
      // Only direct children are paired, each pair once since j starts past i. Pieces nested in
      // the same child, such as a caption on its plate, may cover each other.
      for (int i = 0; i < safe->ChildCount(); ++i)
        for (int j = i + 1; j < safe->ChildCount(); ++j) {
          const auto* a = safe->Child(i).GetComponent<engine::UiRect>();
          const auto* b = safe->Child(j).GetComponent<engine::UiRect>();
          EXPECT_FALSE(Overlap(a->ScreenRect(), b->ScreenRect()))
              << phone.name << ": " << a->sceneObject().Name() << " and " << b->sceneObject().Name()
              << " of " << root->Parent()->Name();
        }
    }
  }
}

}  // namespace
