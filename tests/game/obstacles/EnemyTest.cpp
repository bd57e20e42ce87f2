/*
 * Covers an enemy and the pooled model standing on it: taking a model by level, being knocked off
 * or pushed, collapsing into a ragdoll and going back to the pool. The Enemy publishes BreakHands
 * and PushEnemy, and its EnemyAnimator answers each with a delayed DisableAnimator, which switches
 * the animator off and pushes the now free bones. The cases stop shortly before and after that
 * delay, which lies between 0.15 and 0.25 s.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "framework/pooling/GenericPool.h"
#include "framework/pooling/PoolingExt.h"
#include "framework/signals/SignalExt.h"
#include "game/obstacles/Enemy.h"
#include "game/obstacles/EnemyAnimator.h"
#include "tests/game/obstacles/EnemyFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr float kForceStep = 0.02f;  // one physics step: a force of F on 1 kg leaves F × 0.02

// The model standing on this enemy, or nullptr.
EnemyAnimator* ModelOf(const Enemy& enemy) {
  return enemy.sceneObject().GetComponentInChildren<EnemyAnimator>();
}

class EnemyTest : public EnemyFixture {};

TEST_F(EnemyTest, TakesTheModelOfItsLevelAndStandsItOnItself) {
  Enemy& enemy = MakeEnemy(3, {4.f, 0.f, 10.f});

  enemy.GetModelFromPool();

  EnemyAnimator* model = ModelOf(enemy);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->sceneObject().SourceTemplate(), &Model(3));
  EXPECT_EQ(model->Enemy(), &enemy);
  EXPECT_EQ(model->transform().Parent(), &enemy.transform());
  EXPECT_EQ(model->transform().Position(), enemy.transform().Position());
  // The dot product of two unit quaternions is 1 when they hold the same rotation.
  EXPECT_NEAR(glm::dot(model->transform().Rotation(), enemy.transform().Rotation()), 1.f, 1e-6f);
}

TEST_F(EnemyTest, ALevelWithoutAModelIsNamed) {
  // Levels run from 0 to 3, so 4 is the first one without a model.
  Enemy& enemy = MakeEnemy(enemytest::kLevels);

  try {
    enemy.GetModelFromPool();
    FAIL() << "expected an error";
  } catch (const std::out_of_range& e) {
    EXPECT_THAT(e.what(), HasSubstr("Enemy:: (Enemy) no model for level 4"));
  }
  // The level is refused before a pool is made for it, so the failure leaves nothing behind.
  EXPECT_EQ(PoolingExt::GenericPooler()->Pools().size(), 0u);
}

TEST_F(EnemyTest, ModelsShowUpAtTheirEnemiesDelays) {
  std::vector<Enemy*> row;
  for (int i = 0; i < 3; ++i) {
    Enemy& enemy = MakeEnemy(1, {2.f * static_cast<float>(i), 0.f, 10.f});
    enemy.SetDelay(static_cast<float>(i));
    row.push_back(&enemy);
  }
  // Ordered together once the whole row exists, so the delays of 0, 1 and 2 s count from the same
  // moment.
  for (Enemy* enemy : row) enemy->EnableAndConfigureModel();

  const auto shown = [&] {
    std::vector<bool> result;
    for (const Enemy* enemy : row) result.push_back(ModelOf(*enemy) != nullptr);
    return result;
  };
  Step(1);
  EXPECT_THAT(shown(), ElementsAre(true, false, false));
  // Brings the time to about 0.97 s, and the next run to about 1.07 s, so the second model has to
  // appear between the two.
  RunFor(0.95f);
  EXPECT_THAT(shown(), ElementsAre(true, false, false));
  RunFor(0.1f);
  EXPECT_THAT(shown(), ElementsAre(true, true, false));
  RunFor(1.f);
  EXPECT_THAT(shown(), ElementsAre(true, true, true));
}

// A turn direction with the trigger it has to set and the one it has to leave alone. Each trigger
// shares its name with the animator state it leads to.
struct TurnCase {
  std::string name;
  bool turnToTheRight;
  const char* fired;
  const char* notFired;
};

class KnockOffTest : public EnemyTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(KnockOffTest, PublishesTheKnockThenFiresItsTurn) {
  Enemy& enemy = MakeEnemy(0);
  enemy.GetModelFromPool();
  std::vector<std::string> events;
  std::vector<engine::Subscription> kept;
  // Both handlers write into one list, which shows the order between the two signals; `kept` holds
  // the subscriptions until the case ends.
  kept.push_back(enemy.KnockThisEnemy.Subscribe([&] { events.push_back("Knock"); }));
  kept.push_back(enemy.BreakHands.Subscribe(
      [&](bool right) { events.push_back(right ? "Break right" : "Break left"); }));

  enemy.KnockOffThisEnemy(GetParam().turnToTheRight);

  EXPECT_THAT(events,
              ElementsAre("Knock", GetParam().turnToTheRight ? "Break right" : "Break left"));
  const engine::Animator& animator = *ModelOf(enemy)->Animator();
  // Read before a frame runs, while the trigger is still waiting for the animator to use it.
  EXPECT_TRUE(animator.GetBool(engine::Animator::StringToHash(GetParam().fired)));
  EXPECT_FALSE(animator.GetBool(engine::Animator::StringToHash(GetParam().notFired)));
  Step(1);
  // While the animator is blending, the turn is the next state, and afterwards the current one, so
  // either counts.
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName(GetParam().fired) ||
              animator.GetNextAnimatorStateInfo(0).IsName(GetParam().fired));
}

INSTANTIATE_TEST_SUITE_P(Table, KnockOffTest,
                         ::testing::Values(TurnCase{"Left", false, "turnLeft", "turnRight"},
                                           TurnCase{"Right", true, "turnRight", "turnLeft"}),
                         [](const auto& tested) { return tested.param.name; });

// ---- the collapse

class CollapseTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    enemy = &MakeEnemy(2);
    enemy->GetModelFromPool();
    model = ModelOf(*enemy);
    // A fatal failure in SetUp keeps the case from running with a null model.
    ASSERT_NE(model, nullptr);
  }

  // Each bone's velocity: what the pushes left (no gravity, no drag, the bones apart).
  std::vector<glm::vec3> BoneVelocities() const {
    std::vector<glm::vec3> velocities;
    for (const engine::Rigidbody* bone : model->Bones()) velocities.push_back(bone->Velocity());
    return velocities;
  }

  // Every bone pushed along the model's backward direction (-X here, the enemy faces +X)
  // with a total force between pushes × 550 and pushes × 750.
  void ExpectPushedBackwards(int pushes) const {
    for (const glm::vec3& v : BoneVelocities()) {
      EXPECT_NEAR(v.y, 0.f, 1e-3f);
      EXPECT_NEAR(v.z, 0.f, 1e-3f);
      // Works back from speed to force: 12 units a second on 1 kg came from 12 / 0.02 = 600.
      const float force = -v.x / kForceStep;
      // Half a unit of slack on either side covers rounding. Two pushes have to add up to between
      // 1100 and 1500.
      EXPECT_GE(force, 550.f * static_cast<float>(pushes) - 0.5f);
      EXPECT_LE(force, 750.f * static_cast<float>(pushes) + 0.5f);
    }
  }

  Enemy* enemy = nullptr;
  EnemyAnimator* model = nullptr;
};

TEST_F(CollapseTest, StandsKinematicAndAnimatedUntilTheDelayHasPassed) {
  enemy->KnockOffThisEnemy(false);
  RunFor(0.15f);

  EXPECT_TRUE(model->Animator()->Enabled());
  for (const engine::Rigidbody* bone : model->Bones()) EXPECT_TRUE(bone->IsKinematic());
  // The collapse is still scheduled, so the bones stand because the delay is running and not
  // because the order was lost.
  EXPECT_TRUE(model->IsInvoking("DisableAnimator"));
}

TEST_F(CollapseTest, EachBoneIsPushedBackwardsWithItsOwnForceBetween550And750) {
  enemy->KnockOffThisEnemy(true);
  RunFor(0.3f);

  EXPECT_FALSE(model->Animator()->Enabled());
  for (const engine::Rigidbody* bone : model->Bones()) EXPECT_FALSE(bone->IsKinematic());
  ExpectPushedBackwards(1);
  const std::vector<glm::vec3> v = BoneVelocities();
  EXPECT_NE(v[0].x, v[1].x) << "one random factor per bone";
  EXPECT_NE(v[1].x, v[2].x);
}

TEST_F(CollapseTest, APushAloneCollapsesAfterTheDelay) {
  // No knock comes first here: the push signal has to schedule the collapse by itself.
  SignalExt::Fire(enemy->PushEnemy);
  RunFor(0.15f);
  EXPECT_TRUE(model->Animator()->Enabled());

  RunFor(0.15f);

  EXPECT_FALSE(model->Animator()->Enabled());
  ExpectPushedBackwards(1);
}

TEST_F(CollapseTest, KnockedOffAndThenPushedItCollapsesTwiceEachAfterItsOrder) {
  enemy->KnockOffThisEnemy(false);
  RunFor(0.1f);
  SignalExt::Fire(enemy->PushEnemy);  // its joint broke 0.1 s later

  // Stops 0.25 s after the knock and 0.15 s after the push. The second order must neither replace
  // the first nor restart its delay.
  RunFor(0.15f);  // the first order's collapse is due, the second's not yet
  ExpectPushedBackwards(1);
  EXPECT_TRUE(model->IsInvoking("DisableAnimator"));

  RunFor(0.1f);
  // The second push adds to the speed the first one left, as nothing slows the bones in between.
  ExpectPushedBackwards(2);
  EXPECT_FALSE(model->IsInvoking("DisableAnimator"));
}

// ---- the pool life of a model

TEST_F(EnemyTest, TakenAgainAfterACollapseTheModelIdlesAnimatedFromARandomPoint) {
  Enemy& first = MakeEnemy(1);
  first.GetModelFromPool();
  EnemyAnimator& model = *ModelOf(first);
  first.KnockOffThisEnemy(true);
  RunFor(0.3f);
  ASSERT_FALSE(model.Animator()->Enabled());
  // Puts the model back in its pool still collapsed, so the checks below show that taking it again
  // restores it.
  model.Decommission();
  EXPECT_FALSE(model.sceneObject().ActiveSelf());

  Enemy& second = MakeEnemy(1, {5.f, 0.f, 0.f});
  second.GetModelFromPool();

  ASSERT_EQ(ModelOf(second), &model) << "the same model, from the pool";
  EXPECT_EQ(model.Enemy(), &second);
  EXPECT_TRUE(model.Animator()->Enabled());
  for (const engine::Rigidbody* bone : model.Bones()) EXPECT_TRUE(bone->IsKinematic());
  const engine::AnimatorStateInfo idle = model.Animator()->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(idle.IsName("Idle"));
  EXPECT_GE(model.RandomIdleStart(), 0.f);
  EXPECT_LE(model.RandomIdleStart(), enemytest::kIdleLength);
  // No frame has run since the model was taken, so the idle state still sits at the point it was
  // started from.
  EXPECT_FLOAT_EQ(idle.normalizedTime, model.RandomIdleStart());
}

// A pooled model serves enemy after enemy: only its current enemy's orders reach it, and the
// earlier enemies' subscriptions do not pile up on it.
TEST_F(EnemyTest, AModelTakenByAnotherEnemyFollowsOnlyItsOrders) {
  Enemy& first = MakeEnemy(1);
  first.GetModelFromPool();
  EnemyAnimator& model = *ModelOf(first);
  // Each round returns the model and has a new enemy of the same level take it, so a subscription
  // left behind would show up on the first enemy.
  for (int reuse = 0; reuse < 3; ++reuse) {
    model.Decommission();
    MakeEnemy(1, {5.f, 0.f, 0.f}).GetModelFromPool();
  }
  // The loop keeps no reference to the enemies it makes, so the current one is asked of the model.
  Enemy& last = *model.Enemy();
  ASSERT_NE(&last, &first);
  EXPECT_EQ(first.BreakHands.SubscriberCount(), 0u);
  EXPECT_EQ(first.PushEnemy.SubscriberCount(), 0u);

  first.KnockOffThisEnemy(true);
  SignalExt::Fire(first.PushEnemy);
  // Checked before the current enemy gives an order, because a collapse already scheduled by that
  // one would hide where it came from.
  EXPECT_FALSE(model.IsInvoking("DisableAnimator")) << "an earlier enemy's orders reached it";
  SignalExt::Fire(last.PushEnemy);
  EXPECT_TRUE(model.IsInvoking("DisableAnimator"));
}

TEST_F(EnemyTest, NeighboursDoNotIdleInStep) {
  std::vector<float> starts;
  for (int i = 0; i < 3; ++i) {
    Enemy& enemy = MakeEnemy(0, {2.f * static_cast<float>(i), 0.f, 0.f});
    enemy.GetModelFromPool();
    starts.push_back(ModelOf(enemy)->RandomIdleStart());
  }

  // Only direct neighbours are compared; the first and third may share a starting point.
  EXPECT_NE(starts[0], starts[1]);
  EXPECT_NE(starts[1], starts[2]);
}

TEST_F(EnemyTest, ModelsLeaveTheirPoolWithTheStage) {
  Enemy& enemy = MakeEnemy(2);
  enemy.GetModelFromPool();

  // The model is a child of the enemy and is destroyed along with it without being returned first,
  // so the pool has to drop it from its total.
  engine::Scene::Current().Destroy(enemy.sceneObject());
  Step(1);

  EXPECT_EQ(PoolingExt::GenericPooler()->GetTotalObjectCount(Model(2)), 0);
}

}  // namespace
