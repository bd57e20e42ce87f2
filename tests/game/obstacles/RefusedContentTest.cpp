/*
 * Checks that an obstacle with incomplete or wrong wiring is refused with a message naming the
 * component, the object and the field or rule concerned. Each table row has a function that puts
 * badly wired components on an inactive object and the text to expect; the shared test activates
 * the object and catches the std::logic_error. A last test makes sure that a refused row leaves
 * the enemies it listed alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/core/Scene.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/obstacles/BreakJointVFX.h"
#include "game/obstacles/Enemy.h"
#include "game/obstacles/EnemyAnimator.h"
#include "game/obstacles/GateEntrance.h"
#include "game/obstacles/Joint.h"
#include "game/obstacles/PowerGate.h"
#include "game/obstacles/Row.h"
#include "tests/game/obstacles/ObstacleFixture.h"

namespace {

using engine::SceneObject;
using ::testing::HasSubstr;

// Returns the new collider so that it can go straight into a wiring. Passing false gives the solid
// volume that entrances and joints refuse.
engine::BoxCollider& Volume(SceneObject& object, bool isTrigger = true) {
  return object.AddComponent<engine::BoxCollider>(
      engine::BoxColliderSettings{.isTrigger = isTrigger});
}

// Passing the parent places the object inside it, and under an inactive parent its components wait
// for the parent's activation too.
SceneObject& Child(SceneObject& parent, const char* name) {
  return engine::Scene::Current().CreateObject(name, &parent);
}

// One way to wire an obstacle wrongly, with the text that its refusal must contain.
struct RefusedCase {
  std::string name;
  // Builds the obstacle's components on `object` (inactive, named "Obstacle"); `enemy` is a
  // valid enemy to hold.
  std::function<void(SceneObject& object, Enemy& enemy)> build;
  std::string error;
  friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedContentTest : public ObstacleFixture,
                           public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedContentTest, IsNamedWhenTheObstacleIsCreated) {
  SceneObject& object = Prepare("Obstacle");
  // Stays outside the try block: adding components to an inactive object is not expected to throw,
  // and an exception here fails the case.
  GetParam().build(object, MakeEnemy(1));

  try {
    object.SetActive(true);
    // Reached only when the activation went through; FAIL records the failure and returns from the
    // test.
    FAIL() << "expected the content to be refused";
  } catch (const std::logic_error& e) {
    EXPECT_THAT(e.what(), HasSubstr(GetParam().error));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedContentTest,
    ::testing::Values(
        RefusedCase{"GateWithoutEntrance",
                    [](SceneObject& o, Enemy&) { o.AddComponent<PowerGate>(GateCorp::Wiring{}); },
                    "PowerGate:: (Obstacle) gateEntrance is not set"},
        RefusedCase{"EntranceOutsideTheGate",
                    [](SceneObject& o, Enemy&) {
                      // Created without a parent but given a proper trigger, so its place in the
                      // hierarchy is the only thing wrong.
                      SceneObject& outside = engine::Scene::Current().CreateObject("Entrance");
                      Volume(outside);
                      o.AddComponent<PowerGate>(
                          GateCorp::Wiring{.gateEntrance = &outside.AddComponent<GateEntrance>()});
                    },
                    "PowerGate:: (Obstacle) gateEntrance must sit inside the gate's object"},
        RefusedCase{"EntranceWithoutATrigger",
                    [](SceneObject& o, Enemy&) {
                      SceneObject& inside = Child(o, "Entrance");
                      // The entrance itself raises this refusal, which is why the expected text
                      // carries the child's name and not "Obstacle".
                      Volume(inside, false);
                      o.AddComponent<PowerGate>(
                          GateCorp::Wiring{.gateEntrance = &inside.AddComponent<GateEntrance>()});
                    },
                    "GateEntrance:: (Entrance) needs a trigger collider on its own object"},
        RefusedCase{"JointWithoutVolume",
                    [](SceneObject& o, Enemy& e) {
                      // The same enemy fills both places so that the list is complete and the
                      // volume is all that is missing.
                      o.AddComponent<Joint>(Joint::Wiring{.enemiesInJoint = {&e, &e}});
                    },
                    "Joint:: (Obstacle) thisJointCollider is not set"},
        RefusedCase{"JointWithASolidVolume",
                    [](SceneObject& o, Enemy&) {
                      // On the right object but solid, which breaks one half of the rule; the next
                      // case breaks the other.
                      o.AddComponent<Joint>(Joint::Wiring{.thisJointCollider = &Volume(o, false)});
                    },
                    "Joint:: (Obstacle) thisJointCollider must be a trigger collider on the "
                    "joint's own object"},
        RefusedCase{"JointWithTheVolumeElsewhere",
                    [](SceneObject& o, Enemy&) {
                      // A trigger this time, but on a child of the joint's object, so the same
                      // message is expected.
                      o.AddComponent<Joint>(
                          Joint::Wiring{.thisJointCollider = &Volume(Child(o, "Volume"))});
                    },
                    "Joint:: (Obstacle) thisJointCollider must be a trigger collider on the "
                    "joint's own object"},
        RefusedCase{"JointWithAMissingEnemy",
                    [](SceneObject& o, Enemy& e) {
                      // The volume and the first enemy are valid. The index in the message counts
                      // from zero, so [1] is the null second entry.
                      o.AddComponent<Joint>(Joint::Wiring{.thisJointCollider = &Volume(o),
                                                          .enemiesInJoint = {&e, nullptr}});
                    },
                    "Joint:: (Obstacle) enemiesInJoint[1] is not set"},
        RefusedCase{"RowWithAMissingJoint",
                    [](SceneObject& o, Enemy&) {
                      o.AddComponent<Row>(Row::Wiring{.jointsInRow = {nullptr}});
                    },
                    "Row:: (Obstacle) jointsInRow[0] is not set"},
        RefusedCase{
            "EffectWithoutParticles",
            [](SceneObject& o, Enemy&) { o.AddComponent<BreakJointVFX>(BreakJointVFX::Wiring{}); },
            "BreakJointVFX:: (Obstacle) thisParticleSystem is not set"},
        RefusedCase{"EffectWithoutFlash",
                    [](SceneObject& o, Enemy&) {
                      // The joint is missing as well, yet the message names the flash, so the
                      // flash is checked before the joint. In the same way, the empty wiring of
                      // the case above is reported for its particle system.
                      o.AddComponent<BreakJointVFX>(BreakJointVFX::Wiring{
                          .thisParticleSystem = &o.AddComponent<engine::ParticleSystem>()});
                    },
                    "BreakJointVFX:: (Obstacle) flash is not set"},
        RefusedCase{"EffectWithoutJoint",
                    [](SceneObject& o, Enemy&) {
                      auto& particles = o.AddComponent<engine::ParticleSystem>();
                      // One particle system serves as both burst and flash, which is accepted and
                      // leaves the joint as the only unset field.
                      o.AddComponent<BreakJointVFX>(BreakJointVFX::Wiring{
                          .thisParticleSystem = &particles, .flash = &particles});
                    },
                    "BreakJointVFX:: (Obstacle) joint is not set"}),
    [](const auto& tested) { return tested.param.name; });

TEST_F(ObstacleFixture, ARefusedRowBringsNoModelsAtAll) {
  Enemy& listed = MakeEnemy(1);
  SceneObject& object = Prepare("Row");
  // The valid enemy stands before the null one, so a row that acted on its entries while still
  // checking them would already have touched it.
  object.AddComponent<Row>(Row::Wiring{.enemiesInRow = {&listed, nullptr}});
  EXPECT_THROW(object.SetActive(true), std::logic_error);

  // The start signal and half a second of stepping give anything the refused row might have left
  // subscribed the chance to bring a model.
  SignalExt::Fire(Hub::GameStarted);
  RunFor(0.5f);

  // A model would show up as an EnemyAnimator on the enemy or below it, so null means that none
  // was brought.
  EXPECT_EQ(listed.sceneObject().GetComponentInChildren<EnemyAnimator>(), nullptr);
}

}  // namespace
