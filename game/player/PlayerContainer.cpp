#include "game/player/PlayerContainer.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/pooling/PoolingExt.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"

void PlayerContainer::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  if (!playerBody)
    throw std::logic_error(engine::ComponentName(*this) + "playerBody is not set");
  Hub::BodiesUpdated.Subscribe([this] { SetBodiesToPlaces(); }).AddTo(token);
}

// Bodies made before the first stage already hold the content's tuning.
void PlayerContainer::Start() { PublishTuning(); }

void PlayerContainer::SetBodiesToPlaces() {
  _spawnedBodies.clear();
  _levelsToSpawn = &PlayerProfile::Bodies();
  std::vector<int>& levels = *_levelsToSpawn;
  RequirePlaces(std::min(levels.size(), placesForBodies.size()));
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (i >= placesForBodies.size()) {
      // No place for the weakest: they leave the squad.
      levels.erase(levels.begin() + static_cast<std::ptrdiff_t>(i), levels.end());
      break;
    }
    PlayerBody& body = PoolingExt::Pool<PlayerBody>(*playerBody);
    body.transform().SetPosition(placesForBodies[i]->transform().Position());
    body.SetModelLevel(levels[i]);
    _spawnedBodies.push_back(&body);
  }
  PublishTuning();
  SignalExt::Fire(Hub::SendSpawnedBodies, &_spawnedBodies);
}

void PlayerContainer::PublishTuning() {
  SignalExt::Fire(Hub::UpdateMaxLevel, maxLevel);
  SignalExt::Fire(Hub::UpdateMaxSpeed, maxSpeed);
  SignalExt::Fire(Hub::UpdateSpeedStep, speedStep);
  SignalExt::Fire(Hub::UpdateStartSpeed, startSpeed);
  SignalExt::Fire(Hub::UpdateFeverDuration, feverModeDuration);
}

// Checked before any body is taken, so a bad place leaves the squad as it was.
void PlayerContainer::RequirePlaces(std::size_t count) const {
  for (std::size_t i = 0; i < count; ++i)
    if (!placesForBodies[i])
      throw std::logic_error(engine::ComponentName(*this) + "placesForBodies[" +
                             std::to_string(i) +
                             "] is gone: the stage must hand over its places when it is built");
}
