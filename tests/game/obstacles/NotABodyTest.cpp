/*
 * Sends boxes that are not player bodies through a gate or a joint and checks that nothing reacts.
 * The parameterised test builds the chosen obstacle, records its signals, launches the box and
 * steps one second. It then expects no signal, no pulse and an obstacle that is still in place.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/obstacles/Enemy.h"
#include "game/obstacles/GateEntrance.h"
#include "game/obstacles/Joint.h"
#include "game/obstacles/PowerGate.h"
#include "game/player/PlayerAnimator.h"
#include "tests/game/obstacles/ObstacleFixture.h"

namespace {

enum class Obstacle { Gate, Joint };
enum class Intruder {
  LooseBox,          // anything that is not a body: an enemy, a prop
  ModelWithoutBody,  // carries a body animator whose creation was refused for want of a body
};

struct Case {
  std::string name;
  Obstacle obstacle;
  Intruder intruder;
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class NotABodyTest : public ObstacleFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(NotABodyTest, ACollidersPassingThroughCausesNothing) {
  const Case& c = GetParam();
  constexpr glm::vec3 at{0.f, 0.f, 5.f};
  // Just one of the two gets set, and the checks at the end go by whichever is not null.
  PowerGate* gate = nullptr;
  Joint* joint = nullptr;
  if (c.obstacle == Obstacle::Gate) {
    gate = &MakeGate<PowerGate>(at);
    Record(gate->GateEntrance()->Triggered, "Triggered");
  } else {
    Enemy& left = MakeEnemy(0, {-2.f, 0.f, 5.f});
    Enemy& right = MakeEnemy(0, {2.f, 0.f, 5.f});
    Record(left.KnockThisEnemy, "KnockThisEnemy");
    Record(right.PushEnemy, "PushEnemy");
    joint = &MakeJoint({&left, &right}, at);
    Record(joint->JointBroken, "JointBroken");
  }
  // Already moving when it is returned, so StartRun is not needed.
  engine::SceneObject& box = SendLooseBox({0.f, 0.f, 0.f});
  if (c.intruder == Intruder::ModelWithoutBody) {
    // The box is active, so the refusal is thrown by AddComponent itself. The run then goes on
    // with this same box.
    EXPECT_THROW(box.AddComponent<PlayerAnimator>(PlayerAnimator::Wiring{}), std::logic_error);
  }

  RunFor(1.f);

  // Guards the checks below, which would also pass if the box had stopped short of the obstacle.
  ASSERT_GT(box.transform().Position().z, at.z + 1.f) << "the box went through";
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(engine::Haptics::Recorder().Total(), 0u);
  if (gate) {
    EXPECT_TRUE(gate->sceneObject().ActiveSelf());
  }
  if (joint) {
    EXPECT_TRUE(joint->ThisJointCollider()->Enabled());
    EXPECT_EQ(joint->EnemiesLeft(), 2);
  }
}

// Pairs each obstacle with both intruders; a new kind of either needs rows of its own here.
INSTANTIATE_TEST_SUITE_P(
    Table, NotABodyTest,
    ::testing::Values(
        Case{"LooseBoxThroughAGate", Obstacle::Gate, Intruder::LooseBox},
        Case{"LooseBoxThroughAJoint", Obstacle::Joint, Intruder::LooseBox},
        Case{"ModelWithoutBodyThroughAGate", Obstacle::Gate, Intruder::ModelWithoutBody},
        Case{"ModelWithoutBodyThroughAJoint", Obstacle::Joint, Intruder::ModelWithoutBody}),
    [](const auto& tested) { return tested.param.name; });

}  // namespace
