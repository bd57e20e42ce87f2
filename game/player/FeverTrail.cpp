/*
 * Passes the body's fever flag straight on as the trail's enabled state; Awake checks the trail
 * before subscribing, so ToggleTrail uses it without a test.
 */
#include "game/player/FeverTrail.h"

#include "engine/core/DestroyNotifier.h"
#include "engine/effects/TrailRenderer.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/player/PlayerBody.h"

void FeverTrail::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, trail, "trail");
  RequireField(*this, playerBody, "playerBody")
      .ToggledFeverMode.Subscribe([this](bool enabled) { ToggleTrail(enabled); })
      .AddTo(token);
}

void FeverTrail::ToggleTrail(bool enabled) { trail->SetEnabled(enabled); }
