#pragma once

#include "engine/core/Component.h"

namespace engine {
class DestroyNotifier;
class ParticleSystem;
}  // namespace engine

class PlayerBody;

// Plays a particle effect each time the body gains a level, by a power gate or a merge.
// Subscribes the body's lvlIncreased when created, for its lifetime (_ltt).
class LevelUpVFX : public engine::Component {
 public:
  struct Wiring {
    PlayerBody* playerBody = nullptr;
    engine::ParticleSystem* levelUpVFX = nullptr;
  };

  explicit LevelUpVFX(const Wiring& wiring)
      : playerBody(wiring.playerBody), levelUpVFX(wiring.levelUpVFX) {}

  engine::DestroyNotifier* _ltt = nullptr;

  engine::ParticleSystem* Effect() const { return levelUpVFX; }

 protected:
  void Awake() override;

 private:
  PlayerBody* playerBody;
  engine::ParticleSystem* levelUpVFX;
};
