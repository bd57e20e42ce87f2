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
  engine::ParticleSystem* thisParticleSystem = nullptr;
  Joint* joint = nullptr;  // the joint it belongs to
  engine::DestroyNotifier* _ltt = nullptr;

 protected:
  // Subscribes the joint's JointBroken to playing the effect, for this component's lifetime.
  void Awake() override;
};
