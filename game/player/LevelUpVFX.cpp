/*
 * Ties one particle effect to the body's lvlIncreased signal; the effect is checked before
 * subscribing, so the handler plays it without a test.
 */
#include "game/player/LevelUpVFX.h"

#include "engine/core/DestroyNotifier.h"
#include "engine/effects/ParticleSystem.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/player/PlayerBody.h"

void LevelUpVFX::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, levelUpVFX, "levelUpVFX");
  RequireField(*this, playerBody, "playerBody")
      .lvlIncreased.Subscribe([this] { levelUpVFX->Play(); })
      .AddTo(token);
}
