/*
 * Fires the body's IncreasePower before the base class deactivates the gate.
 */
#include "game/obstacles/PowerGate.h"

#include "framework/signals/SignalExt.h"
#include "game/player/PlayerBody.h"

void PowerGate::TriggerAction(PlayerBody& body) {
  SignalExt::Fire(body.IncreasePower);
  GateCorp::TriggerAction(body);
}
