// The shipped enemy models standing in a row and falling: hands held out to the neighbours
// they hold hands with, and a ragdoll that comes loose limb by limb only when knocked.
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConeTwistLink.h"
#include "engine/physics/Rigidbody.h"
#include "framework/pooling/GenericPooler.h"
#include "game/obstacles/Enemy.h"
#include "game/obstacles/EnemyAnimator.h"
#include "game/templates/GameLayers.h"
#include "tests/game/templates/TemplatesTest.h"

namespace {

constexpr int kLevel = 3;

class EnemyModelTest : public TemplatesTest {
 protected:
  void SetUp() override {
    TemplatesTest::SetUp();
    GameLayers::Install();
    engine::Scene::Current().CreateObject("Pools").AddComponent<GenericPooler>();
    engine::Scene::Current().CreateObject("Ground").AddComponent<engine::BoxCollider>(
        engine::BoxColliderSettings{.size = {60.f, 1.f, 60.f}, .center = {0.f, -0.5f, 20.f}});
    host->Step();
  }

  // An enemy standing at x across the track, facing the runner (down -Z) as rows place them.
  Enemy& Stand(float x) {
    engine::SceneObject& object = engine::Scene::Current().CreateObject("Enemy");
    object.transform().SetPosition({x, 0.f, 20.f});
    object.transform().SetRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0.f, 1.f, 0.f)));
    return object.AddComponent<Enemy>(
        Enemy::Wiring{.Level = kLevel, .enemiesByLevel = library.EnemyModels()});
  }
  static void HoldHands(Enemy& a, Enemy& b) {
    a.HoldHandsWith(b);
    b.HoldHandsWith(a);
  }
  static EnemyAnimator& ModelOf(const Enemy& enemy) {
    return *enemy.sceneObject().GetComponentInChildren<EnemyAnimator>();
  }
  static engine::SceneObject& Part(const EnemyAnimator& model, std::string_view name) {
    const auto find = [name](const auto& self, engine::SceneObject& o) -> engine::SceneObject* {
      if (o.Name() == name) return &o;
      for (int i = 0; i < o.ChildCount(); ++i)
        if (engine::SceneObject* found = self(self, o.Child(i))) return found;
      return nullptr;
    };
    return *find(find, model.sceneObject());
  }
  // Where the arm's hand is, and where its link (when shown) ends: world x and y.
  static glm::vec3 Hand(const EnemyAnimator& model, std::size_t side) {
    const HandReach& hand = model.Hands()[side];
    const engine::SceneObject& arm = Part(model, side == 0 ? "ArmL" : "ArmR");
    return arm.transform().TransformPoint({0.f, -hand.armLength, 0.f});
  }
  static glm::vec3 LinkEnd(const EnemyAnimator& model, std::size_t side) {
    const engine::SceneObject& link = *model.Hands()[side].link;
    return link.transform().TransformPoint({0.f, -model.Hands()[side].linkLength, 0.f});
  }
};

// ---- hands

struct GapCase {
  std::string name;
  float gap;       // between the two enemies, world units
  bool linkShown;  // too wide for the hands alone
};

class HandsTest : public EnemyModelTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(HandsTest, TheArmsFacingEachOtherMeetHalfwayAndTheOuterArmsHang) {
  Enemy& left = Stand(-GetParam().gap * 0.5f);
  Enemy& right = Stand(GetParam().gap * 0.5f);
  HoldHands(left, right);
  left.GetModelFromPool();
  right.GetModelFromPool();
  host->Step();

  // Facing -Z, an enemy's own right arm is on the world's -X side.
  for (const auto& [enemy, inner] : {std::pair{&left, std::size_t{0}}, {&right, std::size_t{1}}}) {
    const EnemyAnimator& model = ModelOf(*enemy);
    const std::size_t outer = 1 - inner;
    SCOPED_TRACE(enemy == &left ? "left enemy" : "right enemy");
    const glm::vec3 reached = GetParam().linkShown ? LinkEnd(model, inner) : Hand(model, inner);
    EXPECT_NEAR(reached.x, 0.f, 0.03f) << "the hand (or its link) ends halfway";
    EXPECT_EQ(model.Hands()[inner].link->ActiveSelf(), GetParam().linkShown);
    EXPECT_FALSE(model.Hands()[outer].link->ActiveSelf());
    const glm::vec3 shoulder = Part(model, outer == 0 ? "ArmL" : "ArmR").transform().Position();
    EXPECT_NEAR(Hand(model, outer).x, shoulder.x, 0.1f) << "the outer arm hangs down";
  }
}

INSTANTIATE_TEST_SUITE_P(Gaps, HandsTest,
                         ::testing::Values(GapCase{"HandsMeet", 1.28f, false},
                                           GapCase{"LinkBridges", 3.f, true}),
                         [](const auto& tested) { return tested.param.name; });

TEST_F(EnemyModelTest, WithoutAJointTheArmsHangAndAReusedModelDropsItsLastReach) {
  Enemy& left = Stand(-0.64f);
  Enemy& right = Stand(0.64f);
  HoldHands(left, right);
  left.GetModelFromPool();
  EnemyAnimator& model = ModelOf(left);
  host->Step();
  // Its neighbour on the world's +X is on its own left.
  ASSERT_NE(model.Animator()->HeldPose()[2].rotation, glm::quat(1.f, 0.f, 0.f, 0.f));

  model.Decommission();
  Enemy& alone = Stand(5.f);
  alone.GetModelFromPool();
  ASSERT_EQ(&ModelOf(alone), &model) << "the pool hands the same model out again";
  host->Step();

  for (const auto& offset : model.Animator()->HeldPose())
    EXPECT_EQ(offset.rotation, glm::quat(1.f, 0.f, 0.f, 0.f));
  EXPECT_FALSE(model.Hands()[0].link->ActiveSelf());
  EXPECT_FALSE(model.Hands()[1].link->ActiveSelf());
}

// ---- the ragdoll

TEST_F(EnemyModelTest, OnlyAKnockedEnemyComesLooseAndItsLimbsStayOnItsBodyAsItFalls) {
  Enemy& enemy = Stand(0.f);
  enemy.GetModelFromPool();
  EnemyAnimator& model = ModelOf(enemy);
  host->RunFor(0.5f);
  for (const engine::ConeTwistLink* limb : model.Limbs())
    EXPECT_FALSE(limb->IsInWorld() || limb->Body().Enabled()) << limb->sceneObject().Name();
  EXPECT_TRUE(model.Bones().front()->IsKinematic());

  enemy.KnockOffThisEnemy(true);
  host->RunFor(model.DelayBeforeFall() + 0.05f);
  ASSERT_FALSE(model.Animator()->Enabled());
  // Each limb hangs from its pivot on the body: its place in the body's frame is its anchor.
  std::vector<glm::vec3> anchors;
  for (const engine::ConeTwistLink* limb : model.Limbs()) {
    EXPECT_TRUE(limb->IsInWorld()) << limb->sceneObject().Name();
    EXPECT_FALSE(limb->Body().IsKinematic());
    anchors.push_back(limb->transform().LocalPosition());
  }
  const glm::vec3 standing = model.Bones().front()->Position();

  const auto offPivot = [&] {
    float most = 0.f;
    for (std::size_t i = 0; i < model.Limbs().size(); ++i)
      most = std::max(most, glm::length(model.Limbs()[i]->transform().LocalPosition() - anchors[i]));
    return most;
  };
  float worst = 0.f;
  for (int frame = 0; frame < 150; ++frame) {
    host->Step();
    worst = std::max(worst, offPivot());
  }
  EXPECT_GT(glm::length(model.Bones().front()->Position() - standing), 0.2f) << "it fell";
  // The solver lets a limb give a little as the body lands; lying, it is back on its pivot
  // within a few centimetres (the browser's build of the solver settles a hair further off).
  const float height = Content().enemyModels[kLevel].look.height;
  EXPECT_LT(worst, 0.1f * height) << "a limb came off its body";
  EXPECT_LT(offPivot(), 0.05f);
  // Lying, settleAfter seconds on, it stops where it lies and costs what a standing one does.
  ASSERT_LT(model.SettleAfter(), 150.f / 60.f);
  for (const engine::ConeTwistLink* limb : model.Limbs())
    EXPECT_FALSE(limb->IsInWorld() || limb->Body().Enabled()) << limb->sceneObject().Name();
  EXPECT_TRUE(model.Bones().front()->IsSleeping());
}

TEST_F(EnemyModelTest, AFallenModelTakenAgainStandsWithItsRagdollPutAway) {
  Enemy& first = Stand(0.f);
  first.GetModelFromPool();
  EnemyAnimator& model = ModelOf(first);
  host->Step();
  std::vector<glm::vec3> rest;
  for (const engine::ConeTwistLink* limb : model.Limbs())
    rest.push_back(limb->transform().LocalPosition());
  first.KnockOffThisEnemy(false);
  host->RunFor(2.f);

  model.Decommission();
  Enemy& second = Stand(3.f);
  second.GetModelFromPool();
  ASSERT_EQ(&ModelOf(second), &model);
  host->Step();

  EXPECT_TRUE(model.Animator()->Enabled());
  EXPECT_TRUE(model.Bones().front()->IsKinematic());
  for (std::size_t i = 0; i < model.Limbs().size(); ++i) {
    const engine::ConeTwistLink& limb = *model.Limbs()[i];
    SCOPED_TRACE(limb.sceneObject().Name());
    EXPECT_FALSE(limb.Enabled() || limb.Body().Enabled() || limb.IsInWorld());
    EXPECT_NEAR(glm::length(limb.transform().LocalPosition() - rest[i]), 0.f, 1e-4f)
        << "the animation stands the limb back on its pivot";
  }
}

}  // namespace
