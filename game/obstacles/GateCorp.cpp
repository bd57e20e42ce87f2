#include "game/obstacles/GateCorp.h"

#include <stdexcept>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/obstacles/GateEntrance.h"

void GateCorp::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  ::GateEntrance& entrance = RequireField(*this, gateEntrance, "gateEntrance");
  // Only going inactive with the gate keeps it from firing again: a level-up swaps the body's
  // model, and the new model's collider would enter an entrance left standing.
  const engine::SceneObject* inside = &entrance.sceneObject();
  while (inside && inside != &sceneObject()) inside = inside->Parent();
  if (!inside)
    throw std::logic_error(engine::ComponentName(*this) +
                           "gateEntrance must sit inside the gate's object");
  entrance.Triggered.Subscribe([this](PlayerBody* body) { TriggerAction(*body); }).AddTo(token);
}

void GateCorp::TriggerAction(PlayerBody& /*body*/) { sceneObject().SetActive(false); }
