#pragma once

#include "engine/core/Component.h"

namespace engine {
class DestroyNotifier;
class ParticleSystem;
}  // namespace engine

class PlayerBody;

// The particles of fever mode: a burst when it begins and a stream while it lasts. Subscribes
// the body's ToggledFeverMode when created, for its lifetime (_ltt).
class FeverModeVFX : public engine::Component {
 public:
  struct Wiring {
    PlayerBody* playerBody = nullptr;
    engine::ParticleSystem* ActivationVFX = nullptr;  // played when fever begins; runs out alone
    engine::ParticleSystem* TrailVFX = nullptr;       // runs while fever lasts
  };

  explicit FeverModeVFX(const Wiring& wiring)
      : _playerBody(wiring.playerBody),
        ActivationVFX(wiring.ActivationVFX),
        TrailVFX(wiring.TrailVFX) {}

  engine::DestroyNotifier* _ltt = nullptr;

  engine::ParticleSystem* Burst() const { return ActivationVFX; }
  engine::ParticleSystem* Stream() const { return TrailVFX; }

  // True plays the stream, then the burst; false stops the stream.
  void ToggleFeverMode(bool state);

 protected:
  void Awake() override;

 private:
  PlayerBody* _playerBody;
  engine::ParticleSystem* ActivationVFX;
  engine::ParticleSystem* TrailVFX;
};
