#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ITriggerListener.h"
#include "framework/signals/Signal.h"

class PlayerBody;

// The trigger volume of a gate, on the same object as its trigger collider and inside the
// gate's object, so it goes inactive with the gate. It hears the shown model of a body (the
// object carrying a PlayerAnimator) entering; every other collider is ignored.
class GateEntrance : public engine::Component, public engine::ITriggerListener {
 public:
  // A body's model entered, after the medium pulse; the payload is that model's body.
  Signal<PlayerBody*> Triggered;

  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  // Refuses an object without a trigger collider: the entrance would never hear a body.
  void Awake() override;
};
