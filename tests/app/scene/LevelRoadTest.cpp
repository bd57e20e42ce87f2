/*
 * Plays a level on a started game by pressing play, moving a finger and letting frames pass, then
 * reads positions, models, the profile and the recorded signals. Gates and rows are not run into:
 * the tests fire the body's own signals, which puts the moment of impact and the enemies met under
 * their control. The effects of a fired signal are checked at once where they are immediate, and
 * after a Step or RunFor where they need frames. Control goes from StartGame to PressPlay to the
 * collision, and in the last test on to LoadLevel, which swaps the stage at the end of the frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "framework/pooling/GenericPooler.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/levels/Level.h"
#include "game/levels/LevelData.h"
#include "game/obstacles/Enemy.h"
#include "game/obstacles/EnemyAnimator.h"
#include "game/player/PlayerBody.h"
#include "game/player/PlayerController.h"
#include "game/profile/PlayerProfile.h"
#include "tests/support/game/GameScenario.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The road of one level on the composed scene: the lobby, the run, a row met, the next stage.
class LevelRoadTest : public GameScenario {
 protected:
  glm::vec3 Where(const PlayerBody& body) const { return body.transform().Position(); }
  float ModelYaw(const PlayerBody& body) const {
    // Local to the body, so this is the turn steering gives the model. The body must already have
    // a current model, as the pointer is not checked.
    return body.CurrentModelTransform()->LocalEulerAngles().y;
  }
  int Count(const std::string& name) const {
    return static_cast<int>(std::count_if(published.begin(), published.end(), [&](const auto& p) {
      // rfind with position 0 tests for a prefix only. The @ keeps a name from matching a longer
      // one that begins the same way: LevelComplete counts LevelComplete@31 but not
      // LevelCompleted@31.
      return p.rfind(name + "@", 0) == 0;
    }));
  }
  // What a speed gate does: one speed step for the body.
  void SpeedUp(PlayerBody& body, int gates) {
    for (int i = 0; i < gates; ++i) SignalExt::Fire(body.IncreaseSpeed);
  }
};

TEST_F(LevelRoadTest, PlayRunsTheStrongestBodyForwardAndTheFingerSteersIt) {
  // Given weakest first, yet the squad is ordered strongest first: the 3 is the runner and
  // Squad()[1] is the 1.
  StartGame({1, 3});
  PlayerBody& runner = Strongest();
  PlayerBody& other = *Squad()[1];
  ASSERT_EQ(runner.Level(), 3);
  const glm::vec3 start = Where(runner);
  PressPlay();
  EXPECT_TRUE(runner.IsMoving());
  // Physics moves the body by its velocity only while it is not kinematic, so play has to switch
  // this off.
  EXPECT_FALSE(runner.BodyRb()->IsKinematic());
  EXPECT_FALSE(other.sceneObject().ActiveInHierarchy()) << "only the strongest runs";
  EXPECT_EQ(game->Scene().runCamera->Follow(), &runner.transform());

  RunFor(1.f);
  EXPECT_EQ(game->Scene().cameraBrain->ActiveVirtualCamera(), game->Scene().runCamera);
  // The run camera looks at the body's look-at point from its follow offset.
  const RunCameraDef& view = game->Content().squad.runCamera;
  // The two tolerances differ because position may trail the moving body while direction may not.
  // At 10 units a second and 60 frames a second, one frame is about 0.17 units, within the 0.25
  // allowed.
  const engine::Transform& camera = game->Scene().runCamera->transform();
  const glm::vec3 seen = camera.Position() - Where(runner);
  // Look-at point and follow offset are both relative to the body, so their difference is the
  // direction from camera to target. Subtracting two unit vectors gives nearly zero length when
  // they agree.
  const glm::vec3 aim = camera.Forward() - glm::normalize(view.lookAt - view.settings.followOffset);
  EXPECT_LT(glm::length(seen - view.settings.followOffset), 0.25f);
  EXPECT_LT(glm::length(aim), 1e-4f);
  // 10 × speed units a second; the first physics step comes with the first frame.
  EXPECT_NEAR(Where(runner).z - start.z, 10.f, 0.25f);
  EXPECT_NEAR(Where(runner).x, start.x, 1e-4f) << "no finger: straight ahead";
  EXPECT_NEAR(ModelYaw(runner), 0.f, 1e-4f);

  FingerDown();
  // A full radius to the side is the joystick's full push.
  FingerMove({JoystickRadius(), 0.f});
  const glm::vec3 before = Where(runner);
  RunFor(0.25f);
  const glm::vec3 steered = Where(runner);
  EXPECT_GT(steered.x - before.x, 0.5f) << "pushed to the right";
  // A quarter of a second at 10 units a second is 2.5 units: sideways motion is added to the
  // forward speed, not taken from it.
  EXPECT_NEAR(steered.z - before.z, 2.5f, 0.25f) << "as fast forward as without steering";
  // At full push the model's yaw settles at half the content's swipeSpeed.
  EXPECT_NEAR(ModelYaw(runner), game->Content().squad.swipeSpeed * 0.5f, 1e-3f);

  FingerMove({-JoystickRadius(), 0.f});
  RunFor(0.25f);
  EXPECT_LT(Where(runner).x, steered.x) << "and back to the left";

  FingerUp();
  // Lets the release take effect first, so the position noted next is not still changing from the
  // last steered frame.
  Step(2);
  const float released = Where(runner).x;
  RunFor(0.25f);
  EXPECT_NEAR(Where(runner).x, released, 1e-4f) << "nothing carries it on once released";
  EXPECT_NEAR(ModelYaw(runner), 0.f, 1e-4f);
}

TEST_F(LevelRoadTest, AWeakerJointIsKnockedOffAndItsEnemiesJoinTheSquad) {
  StartGame({3});
  PlayerBody& runner = Strongest();
  PressPlay();
  SpeedUp(runner, 2);  // 1.6: one joint costs a step and leaves it above the start speed
  const std::vector<Enemy*> joint = JointEnemiesAt(0, 0.f);
  ASSERT_EQ(joint.size(), 2u);
  // Makes sure the content still offers a joint weak enough for this test: for a level 3 runner
  // the two knock levels may add up to 6 at most.
  ASSERT_LE(joint[0]->KnockLevel() + joint[1]->KnockLevel(), 2 * runner.Level());
  // The row brings its enemies' models one after another once the run starts (the body is
  // still far from the row by then).
  RunFor(std::max(joint[0]->Delay(), joint[1]->Delay()) + 0.1f);
  std::vector<EnemyAnimator*> models;
  for (Enemy* enemy : joint) {
    auto* model = enemy->sceneObject().GetComponentInChildren<EnemyAnimator>();
    // Fatal, because the models are dereferenced without a check further down.
    ASSERT_NE(model, nullptr) << enemy->sceneObject().Name() << " shows its model";
    models.push_back(model);
  }

  std::vector<std::string> orders;
  for (Enemy* enemy : joint)
    enemy->BreakHands.Subscribe([&orders](bool right) { orders.push_back(right ? "R" : "L"); })
        .AddTo(*runner._ltt);
  SignalExt::Fire(runner.CollideWithEnemies, AsKnockables(joint));
  // Read with no frame in between, so the hands must break during the Fire call itself. The first
  // enemy of the joint reports left, the second right.
  EXPECT_THAT(orders, ElementsAre("L", "R"));
  // The recruits are saved behind the runner in joint order; nothing is sorted at this point.
  EXPECT_THAT(PlayerProfile::Bodies(),
              ElementsAre(3, joint[0]->KnockLevel(), joint[1]->KnockLevel()));
  EXPECT_EQ(Count("LevelComplete"), 0);

  const float z = Where(runner).z;
  RunFor(0.5f);
  // Even at the start speed of 1, half a second covers about 5 units, so a gain of more than 4
  // shows the row did not stop it.
  EXPECT_GT(Where(runner).z, z + 4.f) << "it runs on";
  for (EnemyAnimator* model : models) {
    // The animator has to be off and the bones no longer kinematic, or the pose would hold the
    // model up instead of letting physics drop it.
    EXPECT_FALSE(model->Animator()->Enabled()) << "collapsed after its delay";
    for (engine::Rigidbody* bone : model->Bones()) EXPECT_FALSE(bone->IsKinematic());
  }
  // Two more seconds for the bones to come to rest; the small negative limit below leaves room for
  // slight sinking at contact.
  RunFor(2.f);
  for (EnemyAnimator* model : models)
    for (engine::Rigidbody* bone : model->Bones())
      EXPECT_GT(bone->Position().y, -0.05f) << "the ragdoll lies on the ground, not under it";
}

TEST_F(LevelRoadTest, AStrongerJointStopsTheBodyAndCompletesTheLevel) {
  StartGame({2});
  PlayerBody& runner = Strongest();
  PressPlay();
  // Raises the speed well above its start value, so the fall comes from the joint's strength and
  // not from a lack of speed, as it does in the next test.
  SpeedUp(runner, 3);
  RunFor(0.5f);
  // The last row, counted from the stage itself; the stage must have at least one row, or the
  // unsigned subtraction wraps around.
  const std::vector<Enemy*> joint = JointEnemiesAt(StageDefinition().rows.size() - 1, 0.f);
  ASSERT_EQ(joint.size(), 2u);
  // Counts calls instead of setting a flag, so a joint of two enemies that caused two falls would
  // be noticed.
  int falls = 0;
  runner.Fall.Subscribe([&falls] { ++falls; }).AddTo(*runner._ltt);
  SignalExt::Fire(runner.CollideWithEnemies, AsKnockables(joint));
  EXPECT_EQ(falls, 1);
  EXPECT_EQ(Count("LevelComplete"), 1);
  // The saved level moves on at the moment of completion, before LoadLevel is fired.
  EXPECT_EQ(PlayerProfile::CurrentLevel(), 1);
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(2)) << "nobody joins";

  // Steering is off: the body stays where it stopped, whatever the finger does.
  const glm::vec3 stopped = Where(runner);
  FingerDown();
  FingerMove({JoystickRadius(), 0.f});
  RunFor(1.f);
  EXPECT_NEAR(Where(runner).z, stopped.z, 1e-3f);
  EXPECT_NEAR(Where(runner).x, stopped.x, 1e-3f);
}

TEST_F(LevelRoadTest, LoadLevelReturnsEveryBodyAndBuildsTheNextStageAtTheFramesEnd) {
  StartGame({2, 1, 0});
  PlayerBody& runner = Strongest();
  PressPlay();
  RunFor(0.5f);
  SignalExt::Fire(runner.CollideWithEnemies,
                  AsKnockables(JointEnemiesAt(0, 0.f)));  // speed 1: it falls
  ASSERT_EQ(PlayerProfile::CurrentLevel(), 1);
  Step();
  // Stage and squad are taken now because Stage() and Squad() answer for the new stage after the
  // load.
  Level& finished = Stage();
  const std::vector<PlayerBody*> bodies = Squad();
  // Drops what startup and the run recorded, so the exact lists below hold only what the load
  // causes.
  published.clear();
  announced.clear();

  // Noted before firing: with frame 40, LoadLevel is recorded as @40 and the new stage's two
  // signals as @41.
  const int frame = engine::Time::FrameCount();
  SignalExt::Fire(Hub::LoadLevel);
  // No Step yet: the bodies have to be switched off and back in the pool within the Fire call,
  // ahead of the old stage's destruction.
  for (PlayerBody* body : bodies) EXPECT_FALSE(body->sceneObject().ActiveSelf());
  const GenericPool* pool = game->Scene().genericPooler->PoolFor(game->Templates().Body());
  ASSERT_NE(pool, nullptr);
  EXPECT_THAT(pool->InUseElements(), IsEmpty()) << "every body is back in the pool";
  // The old stage is only marked here and still exists until the frame ends, which is why the
  // reference can still be used. After the Step its root can no longer be found.
  EXPECT_TRUE(finished.sceneObject().IsDestroyPending());
  EXPECT_THAT(announced, IsEmpty()) << "announced at the frame's end, not at once";

  Step();
  const std::string next = "@" + std::to_string(frame + 1);
  EXPECT_THAT(published,
              ElementsAre("LoadLevel@" + std::to_string(frame), "LevelGenerationCompleted" + next,
                          "RequestLobbyTransition" + next));
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].ActualLevelIndex, 1);
  EXPECT_EQ(announced[0].VisualLevelIndex, 1);
  EXPECT_EQ(announced[0].LevelData->Name(), game->Content().stages[1].name);
  EXPECT_EQ(Stage().sceneObject().Name(), "Stage " + game->Content().stages[1].name);
  EXPECT_EQ(engine::Scene::Current().FindRoot("Stage first-steps"), nullptr);

  // The fall recruited nobody and merged nothing, so the same three bodies come back, now on the
  // new stage's places.
  ASSERT_EQ(Squad().size(), 3u);
  for (std::size_t i = 0; i < Squad().size(); ++i) {
    const PlaceDef& place = StageDefinition().lobby.places[i];
    EXPECT_NEAR(Where(*Squad()[i]).x, place.x, 1e-4f);
    EXPECT_NEAR(Where(*Squad()[i]).z, place.z, 1e-4f);
    EXPECT_TRUE(Squad()[i]->sceneObject().ActiveInHierarchy());
    EXPECT_FALSE(Squad()[i]->IsMoving());
  }
  EXPECT_EQ(game->Scene().runCamera->Priority(), 0) << "back to the lobby's view";
}

}  // namespace
