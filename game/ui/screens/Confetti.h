#pragma once

#include <utility>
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
  struct Wiring {
    std::vector<engine::ParticleSystem*> confetties;
  };

  explicit Confetti(Wiring wiring) : _confetties(std::move(wiring.confetties)) {}

  engine::DestroyNotifier* _ltt = nullptr;  // the token on this object when unset

  const std::vector<engine::ParticleSystem*>& Confetties() const { return _confetties; }

 protected:
  void Awake() override;

 private:
  std::vector<engine::ParticleSystem*> _confetties;
};
