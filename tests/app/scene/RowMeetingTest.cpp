/*
 * Steers a squad led by a level-1 body through the first stage and lets real contact with the rows
 * decide what happens. One test breaks a row and follows the consequences through the saved squad,
 * the speed, the joints and the ragdolls; the other is stopped by the last row and goes on to the
 * next stage. Both share the gate run and the model lookup of the fixture. State before a
 * collision has to be read short of the row, because the contact changes it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/pooling/GenericPooler.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/levels/Level.h"
#include "game/obstacles/Enemy.h"
#include "game/obstacles/EnemyAnimator.h"
#include "game/obstacles/Joint.h"
#include "game/player/PlayerBody.h"
#include "game/player/PlayerController.h"
#include "game/profile/PlayerProfile.h"
#include "tests/support/game/GameScenario.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The first stage run into its rows through the physics: both speed gates (x 0), then the
// middle joint of the first row (levels 1 and 1), then the last row (levels 8).
class RowMeetingTest : public GameScenario {
 protected:
  // Leaves the finger down, so callers can go on steering without a new press. Each gate is passed
  // by one unit before the next is aimed at. A failed assertion ends this helper, not the calling
  // test.
  void RunThroughTheGates() {
    PressPlay();
    FingerDown();
    for (const GateDef& gate : StageDefinition().gates)
      ASSERT_TRUE(SteerUntil(gate.x, gate.z + 1.f));
  }
  // Looks the row up by its zero-based index in the stage now built, so it must be called before
  // another stage replaces it.
  std::vector<EnemyAnimator*> ModelsOfRow(std::size_t row) const {
    std::vector<EnemyAnimator*> models;
    StageObject({"Rows", "Row " + std::to_string(row)}).GetComponentsInChildren(models);
    return models;
  }
  // How upright the model's most upright bone stands: 1 straight up, 0 lying flat.
  static float Uprightness(const EnemyAnimator& model) {
    // The y of a rotated unit up vector is never below -1, so the first bone always replaces this
    // value; a model without bones returns it.
    float most = -1.f;
    for (const engine::Rigidbody* bone : model.Bones())
      most = std::max(most, (bone->transform().Rotation() * glm::vec3(0.f, 1.f, 0.f)).y);
    // Taking the maximum makes a low result strict: below 0.5 means that each bone leans more than
    // 60 degrees from vertical.
    return most;
  }
};

TEST_F(RowMeetingTest, ARowTheBodyCanBreakIsKnockedOffAndJoinsTheSquadAsRagdollsFall) {
  StartGame({1, 0, 0});
  PlayerBody& runner = Strongest();
  RunThroughTheGates();
  const float rowZ = StageDefinition().rows[0].z;
  // Stops two units short of the row, so the models and the speed below are those from before the
  // contact.
  ASSERT_TRUE(SteerUntil(0.f, rowZ - 2.f));
  const std::vector<EnemyAnimator*> models = ModelsOfRow(0);
  ASSERT_EQ(models.size(), StageDefinition().rows[0].enemies.size()) << "every model showed";
  for (const EnemyAnimator* model : models) {
    EXPECT_TRUE(model->Animator()->Enabled());
    EXPECT_GT(Uprightness(*model), 0.99f) << "it stands";
  }
  const float speed = runner.Speed();

  ASSERT_TRUE(SteerUntil(0.f, rowZ + 2.f)) << "it runs on through the row";
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(1, 0, 0, 1, 1)) << "the two 1s join";
  // The price is one speed step for the whole contact, though two enemies were hit.
  EXPECT_FLOAT_EQ(runner.Speed(), speed - game->Content().squad.speedStep);
  // The body ran into the middle joint alone, yet the outer two must let go as well.
  for (const char* joint : {"Joint 0-1", "Joint 1-2", "Joint 2-3"})
    EXPECT_FALSE(
        StageObject({"Rows", "Row 0", joint}).GetComponent<Joint>()->ThisJointCollider()->Enabled())
        << joint;

  // Gives the ragdolls time to come to the ground before their pose is judged.
  RunFor(2.f);
  for (std::size_t i = 0; i < models.size(); ++i) {
    const EnemyAnimator& model = *models[i];
    EXPECT_FALSE(model.Animator()->Enabled()) << "model " << i << " collapsed";
    for (const engine::Rigidbody* bone : model.Bones()) {
      EXPECT_FALSE(bone->IsKinematic());
      EXPECT_GT(bone->Position().y, -0.05f) << "on the ground, not under it";
    }
    EXPECT_LT(Uprightness(model), 0.5f) << "model " << i << " lies down";
  }
  EXPECT_TRUE(runner.IsMoving());
  EXPECT_EQ(PublishedCount("LevelComplete"), 0);
}

TEST_F(RowMeetingTest, ARowTheBodyCannotBreakStopsItAndTheNextLoadBuildsTheNextStage) {
  StartGame({1, 0, 0});
  PlayerBody& runner = Strongest();
  // A copy of the pointers, kept because the squad is a different one after the load.
  const std::vector<PlayerBody*> bodies = Squad();
  RunThroughTheGates();
  ASSERT_TRUE(SteerUntil(0.f, StageDefinition().rows[0].z + 2.f));
  const RowDef& last = StageDefinition().rows.back();
  int falls = 0;
  runner.Fall.Subscribe([&falls] { ++falls; }).AddTo(*runner._ltt);

  // Here running out of time is the expected result: the body must not get two units past the row.
  EXPECT_FALSE(SteerUntil(0.f, last.z + 2.f)) << "the last row stops it";
  EXPECT_EQ(falls, 1);
  EXPECT_EQ(PublishedCount("LevelComplete"), 1);
  // Being stopped by the last row completes the level, so the index moves from 0 to 1.
  EXPECT_EQ(PlayerProfile::CurrentLevel(), 1);
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(1, 0, 0, 1, 1)) << "nobody of that row joins";
  for (const EnemyAnimator* model : ModelsOfRow(StageDefinition().rows.size() - 1))
    EXPECT_TRUE(model->Animator()->Enabled()) << "the row stands";

  // Steering is off: the body stays where it stopped, whatever the finger does.
  const glm::vec3 stopped = runner.transform().Position();
  EXPECT_LT(stopped.z, last.z);
  // The finger is still down from the gates, so this is a full sideways pull and not a new press.
  FingerMove({JoystickRadius(), 0.f});
  RunFor(1.f);
  EXPECT_NEAR(runner.transform().Position().z, stopped.z, 1e-3f);
  EXPECT_NEAR(runner.transform().Position().x, stopped.x, 1e-3f);
  FingerUp();

  SignalExt::Fire(Hub::LoadLevel);
  // Checked before the next frame: the bodies go back to the pool while the signal is being fired,
  // and the new stage takes them out again in the step below.
  const GenericPool* pool = game->Scene().genericPooler->PoolFor(game->Templates().Body());
  ASSERT_NE(pool, nullptr);
  EXPECT_THAT(pool->InUseElements(), IsEmpty()) << "every body is back in the pool";
  for (PlayerBody* body : bodies) EXPECT_FALSE(body->sceneObject().ActiveSelf());
  Step();
  EXPECT_EQ(Stage().sceneObject().Name(), "Stage " + game->Content().stages[1].name);
  ASSERT_EQ(Squad().size(), 5u) << "the recruits stand in the new lobby";
  for (std::size_t i = 0; i < Squad().size(); ++i) {
    // The saved order 1, 0, 0, 1, 1 comes out strongest first in the lobby: the two recruits stand
    // ahead of the level-0 bodies.
    EXPECT_EQ(Squad()[i]->Level(), std::vector<int>({1, 1, 1, 0, 0})[i]);
    EXPECT_FALSE(Squad()[i]->IsMoving());
  }
}

}  // namespace
