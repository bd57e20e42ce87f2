#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/player/PlayerBody.h"
#include "game/ui/rateus/RateUsScreen.h"
#include "game/ui/screens/FailScreen.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/LobbyScreen.h"
#include "game/ui/screens/WinScreen.h"
#include "game/ui/settings/SettingsPanel.h"
#include "tests/support/game/GameScenario.h"

namespace {

using Rect = engine::UiRect::Rect;

struct Shape {
  const char* name;
  int width, height;
  engine::Screen::Rect safeArea;  // empty: the whole screen
};

// Portrait phones from 9:16 to 9:21 (one with a notch and a home bar), a 3:4 tablet and a
// 16:9 window, one with side cut-outs as a phone held sideways has.
const Shape kShapes[] = {
    {"540x960 (9:16)", 540, 960, {}},
    {"1080x1920 (9:16)", 1080, 1920, {}},
    {"1080x2340 (9:19.5), notched", 1080, 2340, {{0.f, 70.f}, {1080.f, 2160.f}}},
    {"1080x2520 (9:21)", 1080, 2520, {}},
    {"1536x2048 (3:4)", 1536, 2048, {}},
    {"1280x720 (16:9)", 1280, 720, {}},
    {"1280x720 (16:9), cut-outs at the sides", 1280, 720, {{60.f, 0.f}, {1160.f, 700.f}}},
};

// What a player must see whole and apart on a screen: its buttons, titles, level label,
// reward and wallet.
bool IsMainPiece(const engine::SceneObject& object) {
  if (!object.ActiveInHierarchy()) return false;
  if (object.GetComponent<engine::Button>()) return true;
  const std::string& name = object.Name();
  return name == "Title" || name == "Level" || name == "Reward" || name == "Wallet";
}

void Collect(const engine::SceneObject& object, std::vector<const engine::SceneObject*>& into) {
  if (!object.ActiveInHierarchy()) return;
  if (IsMainPiece(object)) {
    into.push_back(&object);
    return;  // a button's caption is part of it
  }
  for (int i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), into);
}

bool Inside(const Rect& inner, const Rect& outer) {
  constexpr float kSlack = 0.5f;  // pixels
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}
bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class ScreenShapesTest : public GameScenario {
 protected:
  // Every main piece under `roots` lies inside the safe area and clear of every other, on each
  // shape.
  void ExpectWholeAndApart(const char* screen, const std::vector<engine::SceneObject*>& roots) {
    for (const Shape& shape : kShapes) {
      engine::Screen::SetSize(shape.width, shape.height, shape.safeArea);
      const engine::Screen::Rect safe = engine::Screen::SafeArea();
      const Rect area{safe.position, safe.position + safe.size};
      std::vector<const engine::SceneObject*> pieces;
      for (const engine::SceneObject* root : roots) Collect(*root, pieces);
      ASSERT_GE(pieces.size(), 2u) << screen;
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Rect a = pieces[i]->GetComponent<engine::UiRect>()->ScreenRect();
        EXPECT_TRUE(Inside(a, area))
            << screen << " on " << shape.name << ": " << pieces[i]->Name() << " spans ("
            << a.min.x << ", " << a.min.y << ") to (" << a.max.x << ", " << a.max.y << ")";
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
          EXPECT_FALSE(Overlap(a, pieces[j]->GetComponent<engine::UiRect>()->ScreenRect()))
              << screen << " on " << shape.name << ": " << pieces[i]->Name() << " and "
              << pieces[j]->Name();
      }
    }
    engine::Screen::Reset();
  }
};

TEST_F(ScreenShapesTest, EveryScreenShowsWholeAndApartOnPhonesTabletsAndWindows) {
  StartGame({2, 1, 1}, 1);
  const GameScene& scene = game->Scene();
  ExpectWholeAndApart("the lobby", {scene.lobbyScreen->Root()});

  scene.settingsPanel->Toggle();
  ASSERT_TRUE(RunUntil([&] { return scene.settingsPanel->IsActive(); }, 3.f));
  ExpectWholeAndApart("the lobby with the settings open", {scene.lobbyScreen->Root()});
  scene.settingsPanel->ForceHide();

  PressPlay();
  Step();
  ExpectWholeAndApart("the run", {scene.gameScreen->Root()});
  scene.gameScreen->StartFeverMode();
  Step();
  ExpectWholeAndApart("the run in fever", {scene.gameScreen->Root()});

  scene.winScreen->TurnOnScreen();
  Step();
  ExpectWholeAndApart("the win screen", {scene.winScreen->Root()});
  scene.winScreen->Toggle(false);

  SignalExt::Fire(Hub::LevelFailed);
  ASSERT_TRUE(RunUntil([&] { return scene.failScreen->Root()->ActiveInHierarchy(); }, 5.f));
  ExpectWholeAndApart("the fail screen", {scene.failScreen->Root()});

  SignalExt::Fire(Hub::ShowRateUs,
                  RateUsRequest{.IsCalledFromSettings = true, .ShouldTransitionToLobby = false});
  RunFor(3.f);  // its buttons have popped in
  ASSERT_TRUE(scene.rateUsScreen->IsShown());
  ExpectWholeAndApart("the rate-us panel", {scene.rateUsScreen->Root()});
}

}  // namespace

namespace {

// A full lobby is in the picture whole on every shape: each body's bounds, head to feet and
// side to side, project inside the screen.
TEST_F(ScreenShapesTest, TheLobbyCameraFramesEveryBodyOnEveryShape) {
  StartGame({3, 3, 2, 2, 1, 1}, 1);
  ASSERT_GE(Squad().size(), 6u);
  for (const Shape& shape : kShapes) {
    engine::Screen::SetSize(shape.width, shape.height, shape.safeArea);
    Step(2);  // the brain shows the lobby camera's view for this screen
    for (const PlayerBody* body : Squad()) {
      const engine::Bounds bounds = body->BodyCollider()->GetBounds();
      for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 point{corner & 1 ? bounds.Max().x : bounds.Min().x,
                              corner & 2 ? bounds.Max().y : bounds.Min().y,
                              corner & 4 ? bounds.Max().z : bounds.Min().z};
        const glm::vec3 screen = game->Scene().mainCamera->WorldToScreenPoint(point);
        EXPECT_TRUE(screen.z > 0.f && screen.x >= 0.f && screen.y >= 0.f &&
                    screen.x <= static_cast<float>(shape.width) &&
                    screen.y <= static_cast<float>(shape.height))
            << shape.name << ": a body at (" << bounds.center.x << ", " << bounds.center.z
            << ") reaches (" << screen.x << ", " << screen.y << ")";
      }
    }
  }
  engine::Screen::Reset();
}

}  // namespace
