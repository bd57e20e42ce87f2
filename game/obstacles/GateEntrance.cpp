/*
 * Narrows a physics trigger hit step by step, from collider to model to body, and fires Triggered
 * only when all three are there.
 */
#include "game/obstacles/GateEntrance.h"

#include <stdexcept>

#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "framework/signals/SignalExt.h"
#include "game/player/PlayerAnimator.h"

void GateEntrance::Awake() {
  const engine::Collider* volume = GetComponent<engine::Collider>();
  if (!volume || !volume->IsTrigger())
    throw std::logic_error(engine::ComponentName(*this) +
                           "needs a trigger collider on its own object");
}

void GateEntrance::OnTriggerEnter(engine::Collider& other) {
  const PlayerAnimator* model = other.GetComponent<PlayerAnimator>();
  // A model without a body counts as no hit, so Triggered never carries null.
  PlayerBody* body = model ? model->ReturnBody() : nullptr;
  if (!body) return;
  engine::Haptics::Play(engine::HapticPulse::Medium);
  SignalExt::Fire(Triggered, body);
}
