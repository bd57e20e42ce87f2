#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "framework/signals/Payloads.h"

namespace engine {
class DestroyNotifier;
}
class PlayerBody;

// The root component of a stage: the stage's view of the squad. It orders the saved body
// levels before the bodies are placed, keeps the placed bodies, tracks and announces the
// strongest, and hides the others when the run starts. Lives from its stage's build to the
// next one; its subscriptions (the bodies' ones too) end with it.
//
// When created it takes the profile's Bodies list (the list itself).
// Where its handlers stand in each signal's delivery: app/scene/SignalOrder.h.
class Level : public engine::Component {
 public:
  struct Wiring {
    bool isTutorial = false;  // never drawn at random
  };

  explicit Level(const Wiring& wiring) : isTutorial(wiring.isTutorial) {}

  engine::DestroyNotifier* _ltt = nullptr;  // the token on this object when unset

  bool IsTutorial() const { return isTutorial; }

  // UpdateBodiesList; the record is not used.
  void CallAction(const LevelMetaData& metaData);
  // Sorts the profile's body levels highest first, in place, and publishes BodiesUpdated.
  void UpdateBodiesList();
  // Raises the profile's CurrentLevel by one, then publishes LevelComplete.
  void CompleteThisLevel();
  // Publishes LevelFailed.
  void FailThisLevel();

  PlayerBody* Strongest() const;  // nullptr before placement
  // The squad's own list of placed bodies (nullptr before placement); do not keep it.
  const std::vector<PlayerBody*>* Mergeables() const { return _mergeables; }

 protected:
  void Awake() override;

 private:
  bool isTutorial;

  void TakeSpawnedBodies(std::vector<PlayerBody*>* newList);
  void OnBodyLevelIncreased(PlayerBody& body);
  void HideAllButStrongest() const;

  // The squad's list object, refilled at its next placement; not owned.
  std::vector<PlayerBody*>* _mergeables = nullptr;
  engine::Weak<PlayerBody> _strongest;
  // The profile's own Bodies list, not a copy.
  std::vector<int>* _levelsToSpawn = nullptr;
};
