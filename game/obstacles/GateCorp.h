#pragma once

#include "engine/core/Component.h"

namespace engine {
class DestroyNotifier;
}

class GateEntrance;
class PlayerBody;

// The gate itself: what a body passing its entrance receives. The base gate only vanishes;
// each kind gives its bonus first. A gate fires once: its entrance sits inside its object and
// goes inactive with it.
class GateCorp : public engine::Component {
 public:
  struct Wiring {
    ::GateEntrance* gateEntrance = nullptr;  // inside the gate's object
  };

  explicit GateCorp(const Wiring& wiring) : gateEntrance(wiring.gateEntrance) {}

  engine::DestroyNotifier* _ltt = nullptr;

  ::GateEntrance* GateEntrance() const { return gateEntrance; }

  // Deactivates the gate's object.
  virtual void TriggerAction(PlayerBody& body);

 protected:
  // Subscribes the entrance's Triggered to TriggerAction, for the gate's lifetime.
  void Awake() override;

 private:
  ::GateEntrance* gateEntrance;
};
