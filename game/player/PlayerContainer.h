#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "game/content/SquadTuningDef.h"

namespace engine {
class DestroyNotifier;
class SceneObject;
class Template;
}  // namespace engine

class PlayerBody;

// Puts the saved squad on the lobby's places and announces the tuning every body takes. A
// scene component that outlives the stages: it publishes the tuning once before its first
// frame, and again, with the spawned bodies, at every Hub::BodiesUpdated.
class PlayerContainer : public engine::Component {
 public:
  struct Wiring {
    const engine::Template* playerBody = nullptr;  // the body template bodies are pooled from
    SquadTuningDef tuning;                         // the content's, published as it is
    // The highest level a saved body may hold: the top model's level, of the bodies or of the
    // enemies, who join the squad at their own level (a body past the last body model shows
    // that model). Unlimited unless set.
    std::int32_t topBodyLevel = std::numeric_limits<std::int32_t>::max();
  };

  explicit PlayerContainer(const Wiring& wiring)
      : playerBody(wiring.playerBody), _tuning(wiring.tuning), topBodyLevel(wiring.topBodyLevel) {}

  engine::DestroyNotifier* _ltt = nullptr;

  // The current stage's places, in place order. Each stage hands its own over when it is
  // built (before its LevelGenerationCompleted); the references are weak because the stage
  // goes away before the container does. A place that is gone when bodies are placed throws.
  void SetPlacesForBodies(const std::vector<engine::SceneObject*>& places) {
    placesForBodies.assign(places.begin(), places.end());
  }
  const std::vector<engine::Weak<engine::SceneObject>>& PlacesForBodies() const {
    return placesForBodies;
  }

  // Places one body per saved level, in the saved order (the level run sorts it strongest
  // first); saved levels beyond the last place are removed from the profile for good. Then
  // publishes the tuning and Hub::SendSpawnedBodies. A saved squad with no body, or with a
  // level below 0 or above the top body level, cannot be played: it becomes a new profile's squad,
  // with a warning.
  void SetBodiesToPlaces();

  const std::vector<PlayerBody*>& SpawnedBodies() const { return _spawnedBodies; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void PublishTuning();
  void RequirePlaces(std::size_t count) const;
  void RepairUnplayableSquad(std::vector<int>& levels) const;

  const engine::Template* playerBody;
  SquadTuningDef _tuning;
  std::int32_t topBodyLevel;
  std::vector<engine::Weak<engine::SceneObject>> placesForBodies;
  std::vector<int>* _levelsToSpawn = nullptr;  // the profile's own list after a spawn
  std::vector<PlayerBody*> _spawnedBodies;     // the last spawn, in place order
};
