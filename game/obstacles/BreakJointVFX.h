#pragma once

#include "engine/core/Component.h"

namespace engine {
class DestroyNotifier;
class ParticleSystem;
}  // namespace engine

class Joint;

// The burst shown where a joint breaks.
class BreakJointVFX : public engine::Component {
 public:
  struct Wiring {
    engine::ParticleSystem* thisParticleSystem = nullptr;
    Joint* joint = nullptr;  // the joint it belongs to
  };

  explicit BreakJointVFX(const Wiring& wiring)
      : thisParticleSystem(wiring.thisParticleSystem), joint(wiring.joint) {}

  engine::DestroyNotifier* _ltt = nullptr;

  engine::ParticleSystem* Effect() const { return thisParticleSystem; }

 protected:
  // Subscribes the joint's JointBroken to playing the effect, for this component's lifetime.
  void Awake() override;

 private:
  engine::ParticleSystem* thisParticleSystem;
  Joint* joint;
};
