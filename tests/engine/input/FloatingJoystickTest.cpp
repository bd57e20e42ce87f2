/*
 * Steers a FloatingJoystick with injected pointers, touches and axis values, then checks its
 * centre, handle and direction. Injected input only takes effect in the next Frame(), so every
 * step is inject, run a frame, look. A press inside the area fixes the centre, the handle follows
 * the finger up to the radius, and the direction is the reach beyond the dead zone rescaled to 0
 * to 1. The axis supplies the direction while no finger holds the stick.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/Input.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::FloatingJoystick;
using engine::Input;

void Frame() { engine::FrameLoop::RunFrame(1.f / 60.f, 0.0); }

// The lower half of the default 1080 x 1920 screen, radius 100 px, dead zone 20 %.
class FloatingJoystickTest : public testsupport::CleanStartTest {
 protected:
  // Calling Make() uses these settings, while Make({}) passes the struct's own defaults, with no
  // such area. The object name is fixed because the bad settings test looks for it in the error
  // text. The scene's object holds the component; tests only get a reference.
  FloatingJoystick& Make(FloatingJoystick::Settings settings = {
                             .area = {{0.f, 0.f}, {1080.f, 960.f}},
                             .radius = 100.f,
                             .deadZone = 0.2f}) {
    return engine::Scene::Current()
        .CreateObject("Joystick")
        .AddComponent<FloatingJoystick>(settings);
  }
};

TEST_F(FloatingJoystickTest, AppearsAtTheFingerFollowsItAndHidesOnRelease) {
  FloatingJoystick& stick = Make();
  Frame();
  EXPECT_FALSE(stick.IsShown());

  Input::InjectPointerDown({300.f, 400.f});
  Frame();
  EXPECT_TRUE(stick.IsShown());
  EXPECT_TRUE(stick.IsHeld());
  EXPECT_EQ(stick.Centre(), glm::vec2(300.f, 400.f));
  EXPECT_EQ(stick.HandlePosition(), glm::vec2(300.f, 400.f));
  EXPECT_EQ(stick.Direction(), glm::vec2(0.f));

  Input::InjectPointerMove({360.f, 400.f});
  Frame();
  EXPECT_EQ(stick.HandlePosition(), glm::vec2(360.f, 400.f));
  // Reach is 60 / 100 = 0.6, and (0.6 - 0.2) / (1 - 0.2) = 0.5.
  EXPECT_NEAR(stick.Direction().x, 0.5f, 1e-5f) << "60 px of 100 past a 20 % dead zone";
  EXPECT_EQ(stick.Direction().y, 0.f);

  Input::InjectPointerUp({360.f, 400.f});
  Frame();
  EXPECT_FALSE(stick.IsShown());
  EXPECT_FALSE(stick.IsHeld());
  EXPECT_EQ(stick.Direction(), glm::vec2(0.f));

  // The next press summons it afresh where that finger goes down.
  Input::InjectPointerDown({800.f, 100.f});
  Frame();
  EXPECT_EQ(stick.Centre(), glm::vec2(800.f, 100.f));
}

TEST_F(FloatingJoystickTest, DirectionTable) {
  FloatingJoystick& stick = Make();
  const glm::vec2 centre{500.f, 500.f};
  // One press is held through the whole table, so each case is just a move of the same finger and
  // the centre must never change.
  Input::InjectPointerDown(centre);
  Frame();

  struct Case {
    glm::vec2 finger;  // offset from the centre, px
    glm::vec2 handle;  // offset from the centre, px
    glm::vec2 direction;
  };
  // In the fifth row the finger is 500 px away, so the handle is pulled in to 100 px along the
  // same line, (-60, -80), at full strength. In the second row the reach is exactly 0.2, and (0.2
  // - 0.2) / 0.8 leaves zero.
  const Case cases[] = {
      {{15.f, 0.f}, {15.f, 0.f}, {0.f, 0.f}},    // inside the dead zone
      {{0.f, -20.f}, {0.f, -20.f}, {0.f, 0.f}},  // on its edge
      {{100.f, 0.f}, {100.f, 0.f}, {1.f, 0.f}},  // full right
      {{0.f, 400.f}, {0.f, 100.f}, {0.f, 1.f}},  // beyond the radius: clamped, full up
      {{-300.f, -400.f}, {-60.f, -80.f}, {-0.6f, -0.8f}},
      {{-36.f, 48.f}, {-36.f, 48.f}, {-0.3f, 0.4f}},  // 60 % reach -> 50 % strength
  };
  for (const Case& c : cases) {
    Input::InjectPointerMove(centre + c.finger);
    Frame();
    EXPECT_EQ(stick.Centre(), centre) << "the centre stays where the finger went down";
    EXPECT_NEAR(stick.HandlePosition().x, centre.x + c.handle.x, 1e-3f) << c.finger.x;
    EXPECT_NEAR(stick.HandlePosition().y, centre.y + c.handle.y, 1e-3f) << c.finger.y;
    EXPECT_NEAR(stick.Direction().x, c.direction.x, 1e-5f) << c.finger.x << ", " << c.finger.y;
    EXPECT_NEAR(stick.Direction().y, c.direction.y, 1e-5f) << c.finger.x << ", " << c.finger.y;
  }
}

TEST_F(FloatingJoystickTest, IgnoresTouchesThatStartOutsideItsArea) {
  FloatingJoystick& stick = Make();
  Input::InjectPointerDown({300.f, 1500.f});  // upper half
  Frame();
  EXPECT_FALSE(stick.IsShown());

  // Dragging into the area later does not summon it: only where the finger went down counts.
  Input::InjectPointerMove({300.f, 300.f});
  Frame();
  EXPECT_FALSE(stick.IsShown());
  EXPECT_EQ(stick.Direction(), glm::vec2(0.f));
}

TEST_F(FloatingJoystickTest, KeepsItsFingerAmongOthers) {
  // Without multi-touch, fingers 2 and 3 would be ignored, as finger 1 is already down. Finger 1
  // is also the primary pointer, so holding finger 2 shows that the stick follows the touch list
  // and not the pointer.
  Input::SetMultiTouchEnabled(true);
  FloatingJoystick& stick = Make();
  Input::InjectTouchDown(1, {200.f, 1500.f});  // outside: not the joystick's
  Input::InjectTouchDown(2, {200.f, 200.f});
  Frame();
  ASSERT_TRUE(stick.IsHeld());

  Input::InjectTouchDown(3, {900.f, 300.f});  // a later finger inside does not steal it
  Input::InjectTouchMove(2, {200.f, 300.f});
  Frame();
  EXPECT_EQ(stick.Centre(), glm::vec2(200.f, 200.f));
  // The finger is 100 px above the centre, a full radius, which gives full strength.
  EXPECT_NEAR(stick.Direction().y, 1.f, 1e-5f);

  Input::InjectTouchUp(2, {200.f, 300.f});
  Frame();
  EXPECT_FALSE(stick.IsHeld()) << "hides with its own finger, the others still down";
}

// After such a frame the pointer reports both down and up but is not held, so a press edge alone
// must not be enough to show the stick.
TEST_F(FloatingJoystickTest, PressAndReleaseInOneFrameNeverShows) {
  FloatingJoystick& stick = Make();
  Input::InjectPointerDown({300.f, 300.f});
  Input::InjectPointerUp({300.f, 300.f});
  Frame();
  EXPECT_FALSE(stick.IsShown());
}

TEST_F(FloatingJoystickTest, ArrowKeyAxisSteersWhileNoFingerHoldsIt) {
  FloatingJoystick& stick = Make();
  Input::InjectAxis({-1.f, 0.f});
  Frame();
  EXPECT_FALSE(stick.IsShown());
  EXPECT_EQ(stick.Direction(), glm::vec2(-1.f, 0.f));

  // The axis still holds -1 here because nothing changed it. The finger sits on the centre, so the
  // result is zero and not a mix of the two.
  Input::InjectPointerDown({300.f, 300.f});
  Frame();
  EXPECT_EQ(stick.Direction(), glm::vec2(0.f)) << "the finger wins";
}

TEST_F(FloatingJoystickTest, EmptyAreaCoversTheWholeScreenAndDisablingHides) {
  FloatingJoystick& stick = Make({});
  // A y of 1900 is outside the lower half that Make() uses by default, so only the empty area can
  // accept this press.
  Input::InjectPointerDown({1000.f, 1900.f});
  Frame();
  ASSERT_TRUE(stick.IsShown());

  // Hiding happens at once, without a frame. The finger stays down, and its later move must not
  // bring the stick back.
  stick.SetEnabled(false);
  EXPECT_FALSE(stick.IsShown());
  Input::InjectPointerMove({1000.f, 1800.f});
  Frame();
  EXPECT_FALSE(stick.IsShown());
}

TEST_F(FloatingJoystickTest, BadSettingsAreRefusedNamingTheObject) {
  // Caught by hand so that the message can be examined; FAIL() ends the test if nothing was
  // thrown.
  try {
    Make({.radius = 0.f});
    FAIL() << "a zero radius was accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("'Joystick'"), std::string::npos) << e.what();
  }
  FloatingJoystick& stick = Make();
  // A dead zone of 1 would leave no range to rescale, as the divisor 1 - deadZone becomes zero.
  // The checks below show that a refused setter keeps the previous value.
  EXPECT_THROW(stick.SetDeadZone(1.f), std::invalid_argument);
  EXPECT_THROW(stick.SetRadius(-5.f), std::invalid_argument);
  EXPECT_FLOAT_EQ(stick.DeadZone(), 0.2f);
  EXPECT_FLOAT_EQ(stick.Radius(), 100.f);
}

}  // namespace
