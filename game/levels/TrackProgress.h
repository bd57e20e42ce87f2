#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "framework/update/IUpdatable.h"

namespace engine {
class DestroyNotifier;
}
class Level;
class PlayerBody;

// How far the running body has come down its stage's track, published as LevelProgressChanged:
// the distance run since the start over the distance from the start to the track's end, so it
// rises from 0 and reaches 1 only when the body is at the end (z = trackLength on the stage's
// own axis). It only rises: a body pushed back publishes nothing until it passes its best.
// A component of the stage root. At 1 the body has run off the track's end, which only fever
// makes possible (it breaks the last row): the run then ends there, as a row's stop ends it.
//
// When created it subscribes, for the stage's lifetime and in this order: GameStarted (follow
// the stage's strongest body from where it stands), LevelComplete and LevelFailed (stop). It
// takes frame updates only while it follows a run.
class TrackProgress : public engine::Component, public IUpdatable {
 public:
  struct Wiring {
    Level* level = nullptr;    // the stage's Level, which knows the runner
    float trackLength = 0.f;   // world units, from z = 0 on the stage
  };

  explicit TrackProgress(const Wiring& wiring)
      : level(wiring.level), trackLength(wiring.trackLength) {}

  engine::DestroyNotifier* _ltt = nullptr;  // the token on this object when unset

  // Progress of a runner at z that started at startZ on a track ending at endZ: in [0, 1], 1
  // only from endZ on.
  static float Progress(float startZ, float endZ, float z);

  void OnSystemUpdate(float deltaTime) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Begin();
  void StopFollowing();
  float LocalZ(const PlayerBody& body) const;

  Level* level;
  float trackLength;
  engine::Weak<PlayerBody> _runner;
  float _startZ = 0.f;
  float _progress = 0.f;
  bool _following = false;
};
