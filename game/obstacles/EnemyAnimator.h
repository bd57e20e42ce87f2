#pragma once

#include <utility>
#include <vector>

#include "engine/core/Subscription.h"
#include "framework/pooling/IGenericPoolElement.h"
#include "game/content/EnemyModelDef.h"

namespace engine {
class Animator;
class DestroyNotifier;
class Rigidbody;
}  // namespace engine

class Enemy;

// The look of an enemy: a pooled model that stands on its enemy and idles until it is told to
// turn (knocked off) or to collapse (its joint gave way); the collapse hands the figure over to
// its ragdoll bones.
class EnemyAnimator : public IGenericPoolElement {
 public:
  // Trigger ids of "turnLeft" and "turnRight", shared by every model.
  static const int TurnLeft;
  static const int TurnRight;

  // Handed in by the model's template.
  struct Wiring {
    engine::Animator* animator = nullptr;  // idle state on layer 0, the two turn triggers
    // Seconds from a turn or push order to the collapse.
    float delayBeforeFall = EnemyModelDef{}.delayBeforeFall;
    // The push along the model's forward (negative: backwards).
    float powerOfFall = EnemyModelDef{}.powerOfFall;
    std::vector<engine::Rigidbody*> bones;  // the ragdoll, kinematic while the animation plays
  };

  explicit EnemyAnimator(Wiring wiring)
      : animator(wiring.animator),
        delayBeforeFall(wiring.delayBeforeFall),
        powerOfFall(wiring.powerOfFall),
        _bones(std::move(wiring.bones)) {}

  engine::DestroyNotifier* _ltt = nullptr;

  engine::Animator* Animator() const { return animator; }
  float DelayBeforeFall() const { return delayBeforeFall; }
  float PowerOfFall() const { return powerOfFall; }
  const std::vector<engine::Rigidbody*>& Bones() const { return _bones; }
  // The enemy this model represents; set by SetEnemy. The model is its child while it stands.
  ::Enemy* Enemy() const { return enemy; }

  float RandomIdleStart() const { return _randomIdleStart; }

  // Stands the model on the enemy (same pose, parented to it) and follows the enemy's orders,
  // and only its: the previous enemy's orders no longer reach the model.
  void SetEnemy(::Enemy* newEnemy);
  // Fires the turn trigger, then collapses delayBeforeFall seconds later.
  void BreakHands(bool turnToTheRight);
  // The collapse: the animation stops and every bone, made dynamic, is pushed along the
  // model's forward by powerOfFall × a random factor in [1.1, 1.5]. Each order collapses
  // once more, adding its own push.
  void DisableAnimator();

  bool IsAvailable() const override { return false; }
  void Commission() override;
  void Decommission() override;

 protected:
  void Awake() override;

 private:
  void ScheduleCollapse();

  engine::Animator* animator;
  float delayBeforeFall;  // seconds
  float powerOfFall;
  std::vector<engine::Rigidbody*> _bones;
  ::Enemy* enemy = nullptr;

  float _randomIdleStart = 0.f;           // the start last given to the idle state
  engine::Subscription _breakHandsOrder;  // the current enemy's orders
  engine::Subscription _pushOrder;
};
