/*
 * Plays the wired particle systems whenever a level is completed, through a subscription tied to
 * the lifetime token.
 */
#include "game/ui/screens/Confetti.h"

#include "engine/core/DestroyNotifier.h"
#include "engine/effects/ParticleSystem.h"
#include "framework/signals/Hub.h"

void Confetti::Awake() {
  Hub::LevelComplete
      .Subscribe([this] {
        for (engine::ParticleSystem* confetti : _confetties) confetti->Play();
      })
      .AddTo(LifetimeToken(_ltt));
}
