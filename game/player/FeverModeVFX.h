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
  PlayerBody* _playerBody = nullptr;
  engine::ParticleSystem* ActivationVFX = nullptr;  // played when fever begins; runs out alone
  engine::ParticleSystem* TrailVFX = nullptr;       // runs while fever lasts
  engine::DestroyNotifier* _ltt = nullptr;

  // True plays the stream, then the burst; false stops the stream.
  void ToggleFeverMode(bool state);

 protected:
  void Awake() override;
};
