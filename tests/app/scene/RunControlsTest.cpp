#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/ui/screens/GameScreen.h"
#include "tests/support/game/GameScenario.h"

namespace {

using RunControlsTest = GameScenario;

engine::UiRect::Rect HudPiece(const GameScreen& hud, const char* name) {
  const engine::SceneObject* piece = hud.Root()->FindChild("Safe Area")->FindChild(name);
  if (!piece) throw std::logic_error(std::string("the HUD has no ") + name);
  return piece->GetComponent<engine::UiRect>()->ScreenRect();
}

// A drag in the lobby moves a body and summons no joystick; in the run a thumb anywhere, even
// on a bar or at the screen's edge, summons one sized from the screen's short side and drawn
// whole on screen over none of the HUD's bars, on a phone, a tablet and a landscape window
// alike; once the run has ended it is gone again.
TEST_F(RunControlsTest, TheJoystickShowsOnlyInTheRunBetweenTheBarsOnAnyScreen) {
  StartGame({2, 1, 1}, 1);
  const engine::FloatingJoystick& joystick = *game->Scene().floatingJoystick;
  const glm::vec2 body = ScreenPointOf(*Squad()[1]);
  engine::Input::InjectPointerDown(body);
  Step();
  engine::Input::InjectPointerMove(body + glm::vec2(120.f, 40.f));
  Step();
  EXPECT_FALSE(joystick.IsShown()) << "a drag in the lobby";
  engine::Input::InjectPointerUp(body + glm::vec2(120.f, 40.f));
  Step(3);

  PressPlay();
  Step();
  const GameScreen& hud = *game->Scene().gameScreen;
  struct Shape {
    int width, height;
  };
  for (const Shape shape : {Shape{1080, 1920}, Shape{540, 960}, Shape{1080, 2520},
                            Shape{1536, 2048}, Shape{1280, 720}}) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    engine::Screen::SetSize(shape.width, shape.height);
    Step();  // the HUD follows the new screen
    const std::vector<engine::UiRect::Rect> bars{
        HudPiece(hud, "Level Progress"), HudPiece(hud, "Gauge"), HudPiece(hud, "Gauge Icon")};
    const auto middle = [](const engine::UiRect::Rect& r) { return (r.min + r.max) * 0.5f; };
    const float width = static_cast<float>(shape.width);
    // A thumb at the bottom edge, on the gauge and on the level bar.
    for (const glm::vec2 thumb : {glm::vec2(width * 0.5f, 4.f), middle(bars[1]), middle(bars[0])}) {
      engine::Input::InjectPointerDown(thumb);
      Step();
      ASSERT_TRUE(joystick.IsShown());
      const float radius = joystick.Radius();
      EXPECT_NEAR(radius, 0.1388889f * static_cast<float>(std::min(shape.width, shape.height)),
                  0.01f);
      const glm::vec2 ring = joystick.ShownCentre();
      const engine::UiRect::Rect drawn{ring - radius, ring + radius};
      for (const engine::UiRect::Rect& bar : bars)
        EXPECT_FALSE(drawn.min.x < bar.max.x && bar.min.x < drawn.max.x &&
                     drawn.min.y < bar.max.y - 0.01f && bar.min.y < drawn.max.y - 0.01f)
            << "a thumb at (" << thumb.x << ", " << thumb.y << ") shows the ring over a bar";
      EXPECT_GE(drawn.min.y, 0.f);
      EXPECT_GE(drawn.min.x, 0.f);
      EXPECT_LE(drawn.max.x, width);
      engine::Input::InjectPointerMove(thumb + glm::vec2(radius, 0.f));
      Step();
      EXPECT_FLOAT_EQ(joystick.Direction().x, 1.f) << "it steers from where the thumb went down";
      engine::Input::InjectPointerUp(thumb);
      Step();
    }
  }

  SignalExt::Fire(Hub::LevelFailed);
  engine::Input::InjectPointerDown({300.f, 300.f});
  Step();
  EXPECT_FALSE(joystick.IsShown()) << "after the run";
  engine::Input::InjectPointerUp({300.f, 300.f});
}

}  // namespace
