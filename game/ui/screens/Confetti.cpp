/*
 * Plays a list of particle systems at each LevelComplete signal, through a subscription tied to
 * the object's lifetime token.
 */
#include "game/ui/screens/Confetti.h"

#include "engine/core/DestroyNotifier.h"
#include "engine/effects/ParticleSystem.h"
#include "framework/signals/Hub.h"

void Confetti::Awake() {
  if (!_ltt) _ltt = GetComponent<engine::DestroyNotifier>();
  Hub::LevelComplete
      .Subscribe([this] {
        for (engine::ParticleSystem* confetti : _confetties) confetti->Play();
      })
      .AddTo(RequireToken(_ltt));
}
