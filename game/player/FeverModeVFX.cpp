#include "game/player/FeverModeVFX.h"

#include "engine/core/DestroyNotifier.h"
#include "engine/effects/ParticleSystem.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/player/PlayerBody.h"

void FeverModeVFX::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, ActivationVFX, "ActivationVFX");
  RequireField(*this, TrailVFX, "TrailVFX");
  RequireField(*this, _playerBody, "_playerBody")
      .ToggledFeverMode.Subscribe([this](bool state) { ToggleFeverMode(state); })
      .AddTo(token);
}

void FeverModeVFX::ToggleFeverMode(bool state) {
  if (state) {
    TrailVFX->Play();
    ActivationVFX->Play();
  } else {
    TrailVFX->Stop();
  }
}
