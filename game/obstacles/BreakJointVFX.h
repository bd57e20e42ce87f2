#pragma once

#include "engine/core/Component.h"

namespace engine {
class DestroyNotifier;
class ParticleSystem;
}  // namespace engine

class Joint;

// The burst shown where a joint breaks, and a flash at the broken link with it.
class BreakJointVFX : public engine::Component {
 public:
  struct Wiring {
    engine::ParticleSystem* thisParticleSystem = nullptr;
    engine::ParticleSystem* flash = nullptr;  // a short bright light where the link was
    Joint* joint = nullptr;                   // the joint it belongs to
  };

  explicit BreakJointVFX(const Wiring& wiring)
      : thisParticleSystem(wiring.thisParticleSystem), flash(wiring.flash), joint(wiring.joint) {}

  engine::DestroyNotifier* _ltt = nullptr;

  engine::ParticleSystem* Effect() const { return thisParticleSystem; }
  engine::ParticleSystem* Flash() const { return flash; }

 protected:
  // Subscribes the joint's JointBroken to playing the effects, for this component's lifetime.
  void Awake() override;

 private:
  engine::ParticleSystem* thisParticleSystem;
  engine::ParticleSystem* flash;
  Joint* joint;
};
