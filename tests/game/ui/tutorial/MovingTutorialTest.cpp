#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/ui/tutorial/MovingTutorial.h"
#include "game/ui/tutorial/Swing.h"
#include "game/ui/tutorial/TutorialBuilder.h"
#include "tests/game/ui/UiPieceTest.h"

namespace {

class MovingTutorialTest : public UiPieceTest {
 protected:
  glm::vec3 Expected() const {
    return SwingPosition(hint->LeftPoint()->LocalPosition(), hint->RightPoint()->LocalPosition(),
                         engine::Time::GameTime(), hint->speed);
  }
  glm::vec3 Pointer() const { return hint->Pointer()->LocalPosition(); }

  MovingTutorial* hint = nullptr;
};

TEST_F(MovingTutorialTest, SwingsUntilATouchAndEndsInTheFrameOfTheTouchAfterMoving) {
  hint = &BuildMovingTutorial(*canvas);
  EXPECT_TRUE(hint->TutorialRoot()->ActiveSelf());
  Step(4);
  EXPECT_NEAR(Pointer().x, Expected().x, 1e-3f);

  engine::Input::InjectPointerDown({540.f, 400.f});
  Step();
  EXPECT_NEAR(Pointer().x, Expected().x, 1e-3f);  // moved in the frame of the touch
  EXPECT_FALSE(hint->TutorialRoot()->ActiveSelf());
  const glm::vec3 stopped = Pointer();
  engine::Input::InjectPointerUp({540.f, 400.f});
  Step(3);
  EXPECT_EQ(Pointer(), stopped);

  // Enabled again, it starts over from the pointer's first place.
  const glm::vec3 start{0.f};
  hint->sceneObject().SetActive(false);
  hint->sceneObject().SetActive(true);
  EXPECT_TRUE(hint->TutorialRoot()->ActiveSelf());
  EXPECT_EQ(Pointer(), start);
}

}  // namespace
