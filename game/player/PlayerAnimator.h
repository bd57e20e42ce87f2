#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Collider;
class DestroyNotifier;
}  // namespace engine

class PlayerBody;

// Drives one model of a body (one model per level) from the body's signals: the float "speed"
// (the body's speed over the maximum speed) and the trigger "fallen". It also owns the model's
// collider: while the model is shown its collider stands for the body, so gates, joints and the
// merge ray find the body through the PlayerAnimator on the object they hit (ReturnBody()).
//
// Subscribes when created, for its lifetime (_ltt); a hidden model keeps its subscriptions.
// A model created after the squad's last maximum-speed announcement (first shown during a
// run) starts from its body's maximum speed, so "speed" never divides by a maximum of 0.
class PlayerAnimator : public engine::Component {
 public:
  // Parameter ids of the float "speed" and the trigger "fallen", shared by every model.
  static const int Speed;
  static const int Fallen;

  // Handed in by the body's template.
  struct Wiring {
    engine::Animator* animator = nullptr;      // the model's animation controller
    PlayerBody* playerBody = nullptr;          // the body the model belongs to
    engine::Collider* bodyCollider = nullptr;  // the model's collider, on the model's object
  };

  explicit PlayerAnimator(const Wiring& wiring)
      : animator(wiring.animator),
        playerBody(wiring.playerBody),
        bodyCollider(wiring.bodyCollider) {}

  engine::DestroyNotifier* _ltt = nullptr;

  PlayerBody* ReturnBody() const { return playerBody; }
  engine::Animator* Animator() const { return animator; }
  engine::Collider* BodyCollider() const { return bodyCollider; }

  float RealSpeed() const { return _realSpeed; }              // the body's speed at the last update
  float NormalisedSpeed() const { return _speed; }            // last value given to "speed"
  float MaxSpeed() const { return _maxSpeed; }                // the divisor of "speed"
  float RandomIdleStart() const { return _randomIdleStart; }  // seconds into the idle state

  // Sets "speed" to the body's speed over the maximum speed. A maximum of 0 (a body never
  // tuned) throws std::logic_error naming the model instead of handing over infinity.
  void ChangeSpeed();
  // Fires "fallen".
  void Fall();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Animator* animator;
  PlayerBody* playerBody;
  engine::Collider* bodyCollider;

  float _realSpeed = 0.f;
  float _speed = 0.f;
  float _maxSpeed = 0.f;
  float _randomIdleStart = 0.f;
};
