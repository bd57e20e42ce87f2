#include "game/player/PlayerContainer.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/pooling/PoolingExt.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"

void PlayerContainer::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, playerBody, "playerBody");
  Hub::BodiesUpdated.Subscribe([this] { SetBodiesToPlaces(); }).AddTo(token);
}

// Bodies made before the first stage already hold the content's tuning.
void PlayerContainer::Start() { PublishTuning(); }

void PlayerContainer::SetBodiesToPlaces() {
  _spawnedBodies.clear();
  _levelsToSpawn = &PlayerProfile::Bodies();
  std::vector<int>& levels = *_levelsToSpawn;
  RepairUnplayableSquad(levels);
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
  SignalExt::Fire(Hub::UpdateMaxLevel, _tuning.maxLevel);
  SignalExt::Fire(Hub::UpdateMaxSpeed, _tuning.maxSpeed);
  SignalExt::Fire(Hub::UpdateSpeedStep, _tuning.speedStep);
  SignalExt::Fire(Hub::UpdateStartSpeed, _tuning.startSpeed);
  SignalExt::Fire(Hub::UpdateFeverDuration, _tuning.feverModeDuration);
}

// Checked before any body is taken, so a bad place leaves the squad as it was.
void PlayerContainer::RequirePlaces(std::size_t count) const {
  for (std::size_t i = 0; i < count; ++i)
    if (!placesForBodies[i])
      throw std::logic_error(engine::ComponentName(*this) + "placesForBodies[" + std::to_string(i) +
                             "] is gone: the stage must hand over its places when it is built");
}

namespace {

// A save may hold a million levels; the warning names the first few.
std::string Listed(const std::vector<int>& levels) {
  constexpr std::size_t kNamed = 8;
  std::string text;
  for (std::size_t i = 0; i < std::min(levels.size(), kNamed); ++i)
    text += (i == 0 ? "" : ", ") + std::to_string(levels[i]);
  if (levels.size() > kNamed) text += ", ... " + std::to_string(levels.size()) + " in all";
  return "[" + text + "]";
}

}  // namespace

// Only an edited or foreign save holds such a squad; without a body the run can never start.
void PlayerContainer::RepairUnplayableSquad(std::vector<int>& levels) const {
  const auto playable = [this](int level) { return level >= 0 && level <= topBodyLevel; };
  if (!levels.empty() && std::all_of(levels.begin(), levels.end(), playable)) return;
  const std::vector<int> squad = PlayerData::NewSquad();
  engine::Log::Warning(engine::ComponentName(*this) + "Saved Bodies " + Listed(levels) +
                       " cannot be played (1 or more bodies of levels 0 to " +
                       std::to_string(topBodyLevel) + "); using " + Listed(squad));
  levels = squad;
}
