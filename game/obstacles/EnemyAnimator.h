#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"
#include "framework/pooling/IGenericPoolElement.h"
#include "game/content/EnemyModelDef.h"
#include "game/obstacles/HandReach.h"

namespace engine {
class Animator;
class ConeTwistLink;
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
    // Seconds from the collapse until the ragdoll, lying by then, stops where it lies: its limbs
    // leave the world and its bones sleep, so a fallen row costs what a standing one does.
    float settleAfter = EnemyModelDef{}.settleAfter;
    std::vector<engine::Rigidbody*> bones;  // the ragdoll, kinematic while the animation plays
    // The ragdoll's limbs, each on its own bone with its collider: out of the physics world
    // while the animation plays, so a standing enemy costs one body.
    std::vector<engine::ConeTwistLink*> limbs;
    std::array<HandReach, 2> hands;  // the left arm, the right arm
  };

  explicit EnemyAnimator(Wiring wiring)
      : animator(wiring.animator),
        delayBeforeFall(wiring.delayBeforeFall),
        powerOfFall(wiring.powerOfFall),
        settleAfter(wiring.settleAfter),
        _bones(std::move(wiring.bones)),
        _limbs(std::move(wiring.limbs)),
        _hands(std::move(wiring.hands)) {}

  engine::DestroyNotifier* _ltt = nullptr;

  engine::Animator* Animator() const { return animator; }
  float DelayBeforeFall() const { return delayBeforeFall; }
  float PowerOfFall() const { return powerOfFall; }
  float SettleAfter() const { return settleAfter; }
  const std::vector<engine::Rigidbody*>& Bones() const { return _bones; }
  const std::vector<engine::ConeTwistLink*>& Limbs() const { return _limbs; }
  const std::array<HandReach, 2>& Hands() const { return _hands; }
  // The enemy this model represents; set by SetEnemy. The model is its child while it stands.
  ::Enemy* Enemy() const { return enemy; }

  float RandomIdleStart() const { return _randomIdleStart; }

  // Stands the model on the enemy (same pose, parented to it), holds out its hands to the
  // enemies it holds hands with (the animator's held pose), and follows the enemy's orders,
  // and only its: the previous enemy's orders no longer reach the model.
  void SetEnemy(::Enemy* newEnemy);
  // Fires the turn trigger, then collapses delayBeforeFall seconds later.
  void BreakHands(bool turnToTheRight);
  // The collapse: the animation stops and every bone, made dynamic, is pushed along the
  // model's forward by powerOfFall × a random factor in [1.1, 1.5]; the limbs join the world
  // at rest where the pose left them, hanging from their bones; settleAfter seconds later it
  // all stops where it lies. Each order collapses once more, adding its own push.
  void DisableAnimator();

  // A limb's bone, collider and link leave the world (disabled), or join it dynamic and at
  // rest. Nothing is made or destroyed: the pooled model keeps them for its next collapse.
  static void Stiffen(engine::ConeTwistLink& limb);
  static void Loosen(engine::ConeTwistLink& limb);

  bool IsAvailable() const override { return false; }
  void Commission() override;
  void Decommission() override;

 protected:
  void Awake() override;

 private:
  void ScheduleCollapse();
  void HoldHands(const ::Enemy& standingOn);
  void StiffenLimbs();
  void Settle();

  engine::Animator* animator;
  float delayBeforeFall;  // seconds
  float powerOfFall;
  float settleAfter;  // seconds
  std::vector<engine::Rigidbody*> _bones;
  std::vector<engine::ConeTwistLink*> _limbs;
  std::array<HandReach, 2> _hands;
  ::Enemy* enemy = nullptr;

  float _randomIdleStart = 0.f;           // the start last given to the idle state
  engine::Subscription _breakHandsOrder;  // the current enemy's orders
  engine::Subscription _pushOrder;
};
