#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class DestroyNotifier;
}
class LevelList;

// The catalogue's own level driver: picks the catalogue entry to play, announces it, and
// completes the level when the progress signal reaches 1. It builds no stage; a scene holds
// either this driver or LevelController, never both (both answer LoadLevel).
//
// When created it subscribes, in this order: GameStarted (publish LoadLevel), LoadLevel
// (choose and load the level), LevelProgressChanged (completion). Loading needs the generic
// and the auto pooler registered: it hands every pooled object back first.
class LevelSpawner : public engine::Component {
 public:
  struct Wiring {
    const LevelList* levelList = nullptr;
  };

  explicit LevelSpawner(const Wiring& wiring) : _levelList(wiring.levelList) {}

  engine::DestroyNotifier* _ltt = nullptr;  // the token on this object when unset

  // A random catalogue index for after every level was completed: every index, less the
  // previous level (when the catalogue says so) and the excluded ones, chosen by one xorshift
  // step from a value drawn from the engine's shared random source. Throws std::logic_error
  // when the exclusions leave no candidate.
  static int RollRandomLevel(const LevelList& levelList, int prevPlayedLevel);
  // The same on a given drawn value.
  static int RollRandomLevel(const LevelList& levelList, int prevPlayedLevel,
                             std::uint32_t drawnSeed);

 protected:
  void Awake() override;

 private:
  // Points the profile's CurrentLevel at the catalogue index to play.
  void ValidateLevelIndex() const;
  void LoadLevel(int level) const;
  void SpawnCurrentLevel() const;
  void OnLevelProgressChanged(float progress);

  const LevelList* _levelList;
  bool _isLevelComplete = false;  // the level now loaded has been completed
};
