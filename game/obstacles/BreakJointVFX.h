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
  engine::ParticleSystem* thisParticleSystem = nullptr;
  engine::ParticleSystem* flash = nullptr;  // a short bright light where the link was
  Joint* joint = nullptr;                   // the joint it belongs to
  engine::DestroyNotifier* _ltt = nullptr;

 protected:
  // Subscribes the joint's JointBroken to playing the effects, for this component's lifetime.
  void Awake() override;
};
