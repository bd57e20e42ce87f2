#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/profile/PlayerProfile.h"
#include "game/ui/tutorial/MovingTutorial.h"
#include "game/ui/tutorial/Swing.h"
#include "game/ui/tutorial/TutorialBuilder.h"
#include "tests/game/ui/UiPieceTest.h"

namespace {

class MovingTutorialTest : public UiPieceTest {
 protected:
  void SetUp() override {
    UiPieceTest::SetUp();
    canvas->GetComponent<engine::Canvas>()->SetScaleByShortSide(true);  // as the game's
    joystick = &canvas->scene().CreateObject("Joystick").AddComponent<engine::FloatingJoystick>(
        engine::FloatingJoystick::Settings{.radius = 100.f, .deadZone = 0.2f});
  }
  glm::vec3 Expected() const {
    return SwingPosition(hint->LeftPoint()->LocalPosition(), hint->RightPoint()->LocalPosition(),
                         engine::Time::GameTime(), hint->speed);
  }
  glm::vec3 Pointer() const { return hint->Pointer()->LocalPosition(); }
  void ShowAgain() {
    hint->sceneObject().SetActive(false);
    hint->sceneObject().SetActive(true);
  }

  engine::FloatingJoystick* joystick = nullptr;
  MovingTutorial* hint = nullptr;
};

// A touch alone, or a push inside the dead zone, does not end it: the player must steer. It
// ends in the frame of the steer, after moving, and stays away for the session.
TEST_F(MovingTutorialTest, SwingsUntilThePlayerSteersAndEndsInTheFrameOfTheSteer) {
  hint = &BuildMovingTutorial(*canvas, *joystick);
  EXPECT_TRUE(hint->TutorialRoot()->ActiveSelf());
  Step(4);
  EXPECT_NEAR(Pointer().x, Expected().x, 1e-3f);

  const glm::vec2 thumb{540.f, 400.f};
  engine::Input::InjectPointerDown(thumb);
  Step();
  engine::Input::InjectPointerMove(thumb + glm::vec2(15.f, 0.f));  // inside the dead zone
  Step(3);
  EXPECT_TRUE(hint->TutorialRoot()->ActiveSelf()) << "a touch is not a steer";
  engine::Input::InjectPointerMove(thumb + glm::vec2(60.f, 0.f));
  Step();
  EXPECT_NEAR(Pointer().x, Expected().x, 1e-3f);  // moved in the frame of the steer
  EXPECT_FALSE(hint->TutorialRoot()->ActiveSelf());
  EXPECT_TRUE(hint->Steered());
  const glm::vec3 stopped = Pointer();
  engine::Input::InjectPointerUp(thumb);
  Step(3);
  EXPECT_EQ(Pointer(), stopped);

  ShowAgain();  // the next run
  EXPECT_FALSE(hint->TutorialRoot()->ActiveSelf()) << "already steered";
}

// It shows in the first runs only, and starts over from the pointer's first place each time.
TEST_F(MovingTutorialTest, ShowsInTheFirstRunsOnly) {
  hint = &BuildMovingTutorial(*canvas, *joystick);
  struct Case {
    int level;
    bool shown;
  };
  for (const Case c : {Case{0, true}, Case{2, true}, Case{3, false}, Case{7, false}}) {
    PlayerProfile::SetCurrentLevel(c.level);
    ShowAgain();
    EXPECT_EQ(hint->TutorialRoot()->ActiveSelf(), c.shown) << "level " << c.level;
    if (c.shown) {
      EXPECT_EQ(Pointer(), glm::vec3(0.f));
    }
  }
}

// Placed low in the safe area: under the runner, whose feet stand at about 27 % of the
// screen's height, on a phone and in a landscape window.
TEST_F(MovingTutorialTest, LiesUnderTheRunner) {
  hint = &BuildMovingTutorial(*canvas, *joystick);
  for (const glm::ivec2 size : {glm::ivec2(1080, 1920), glm::ivec2(1080, 2520),
                                glm::ivec2(1536, 2048), glm::ivec2(1280, 720)}) {
    engine::Screen::SetSize(size.x, size.y);
    engine::SceneObject* finger = hint->TutorialRoot()->FindChild("Finger");
    ASSERT_NE(finger, nullptr);
    const engine::UiRect::Rect rect = finger->GetComponent<engine::UiRect>()->ScreenRect();
    EXPECT_LT(rect.max.y, 0.26f * static_cast<float>(size.y)) << size.x << "x" << size.y;
    EXPECT_GE(rect.min.y, 0.f);
  }
}

}  // namespace
