#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/ITriggerListener.h"
#include "framework/signals/Signal.h"

namespace engine {
class Collider;
class DestroyNotifier;
}  // namespace engine

class Enemy;
class IKnockable;

// A pair of joined hands in an enemy row: a trigger volume between two enemies. A body's
// shown model (the object carrying a PlayerAnimator) entering it hands the two enemies to the
// body's collision rule; once both are knocked off the joint breaks, and its row lets go of
// every other joint. Lives on the object of its trigger collider.
//
// Whole (collider on, count 2) -> one enemy knocked off (count 1) -> broken (count 0,
// JointBroken published once, collider off). A joint disabled by its row goes straight to
// collider off, without counting and without publishing.
class Joint : public engine::Component, public engine::ITriggerListener {
 public:
  Signal<> JointBroken;  // published once, when the second enemy is knocked off

  struct Wiring {
    engine::Collider* thisJointCollider = nullptr;  // the trigger volume, on this object
    // The two enemies whose hands meet here; cut to the first two when the joint is created.
    std::vector<Enemy*> enemiesInJoint;
  };

  explicit Joint(Wiring wiring)
      : thisJointCollider(wiring.thisJointCollider),
        enemiesInJoint(std::move(wiring.enemiesInJoint)) {}

  engine::DestroyNotifier* _ltt = nullptr;

  engine::Collider* ThisJointCollider() const { return thisJointCollider; }
  const std::vector<Enemy*>& EnemiesInJoint() const { return enemiesInJoint; }

  // Enemies still to be knocked off before the joint breaks. It starts at 2 whatever the list
  // holds, so a joint of fewer than two enemies never breaks through knock-offs.
  std::int32_t EnemiesLeft() const { return _enemiesInJointCount; }

  // One of the enemies was knocked off; the one that brings the count to 0 breaks the joint:
  // heavy pulse, JointBroken, then DisableThisJoint.
  void BreakThisJoint();
  // No more collisions with this joint; every enemy of the list, in order, collapses.
  void DisableThisJoint();

  // Hands the body the joint's own list of its enemies (made once, in Awake), so a collision
  // allocates nothing here.
  void OnTriggerEnter(engine::Collider& other) override;
  const std::vector<IKnockable*>& KnockablesInJoint() const { return _knockables; }

 protected:
  void Awake() override;

 private:
  engine::Collider* thisJointCollider;
  std::vector<Enemy*> enemiesInJoint;
  std::int32_t _enemiesInJointCount = 2;
  std::vector<IKnockable*> _knockables;  // enemiesInJoint as the body's collision rule sees it
};
