#pragma once

namespace engine {

class Collider;

// Implemented by components that want trigger callbacks. The physics world calls them in the
// frame's physics-events slot, after the step, on the enabled listeners of:
//  - the trigger's object, with the collider that entered or left;
//  - the other collider's object, with the trigger;
//  - the object of either collider's rigid body, when that collider sits on a child of it.
// Enter comes once when an overlap begins, exit once when it ends by the colliders moving
// apart (or a layer change that stops them meeting). A collider that is disabled, deactivated
// or destroyed ends its overlaps silently: no exit is sent, and re-enabling it inside the
// volume begins a new overlap with a new enter. `other` is valid during the call only: keep
// a Weak<Collider> to hold on to it. A listener's exception is logged and the other calls go on.
class ITriggerListener {
 public:
  virtual ~ITriggerListener() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
