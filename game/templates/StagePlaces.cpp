/*
 * Finds the current scene's PlayerContainer on waking and gives it the stage's lobby places, so
 * the container must be there before this component wakes.
 */
#include "game/templates/StagePlaces.h"

#include <stdexcept>

#include "engine/core/Scene.h"
#include "game/player/PlayerContainer.h"

void StagePlaces::Awake() {
  auto* container = engine::Scene::Current().FindObjectOfType<PlayerContainer>();
  if (!container)
    throw std::logic_error(engine::ComponentName(*this) +
                           "no active PlayerContainer in the scene to hand the places to: "
                           "compose the game scene before building a stage");
  container->SetPlacesForBodies(places);
}
