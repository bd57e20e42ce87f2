/*
 * Fires the body's IncreaseSpeed before handing over to the base gate's action.
 */
#include "game/obstacles/SpeedGate.h"

#include "framework/signals/SignalExt.h"
#include "game/player/PlayerBody.h"

void SpeedGate::TriggerAction(PlayerBody& body) {
  SignalExt::Fire(body.IncreaseSpeed);
  GateCorp::TriggerAction(body);
}
