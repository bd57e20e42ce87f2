#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class DestroyNotifier;
class ParticleSystem;
}  // namespace engine

// The confetti shower of a win: on LevelComplete every particle system of _confetties plays,
// in list order.
class Confetti : public engine::Component {
 public:
  std::vector<engine::ParticleSystem*> _confetties;
  engine::DestroyNotifier* _ltt = nullptr;  // the token on this object when unset

 protected:
  void Awake() override;
};
