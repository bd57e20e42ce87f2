#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "framework/signals/Signal.h"
#include "game/sounds/SoundBank.h"

namespace engine {
class DestroyNotifier;
}
class Enemy;
class Joint;
class Level;
class LevelController;
class MergeLogic;
class PowerGate;
class SpeedGate;

// The game's answer in sound: it hears the moments sounds.json names and plays each one's
// sound on the mixer's one-shot voices, over the music and under the listener's volume (the
// sound switch silences both). In the lobby: merges and refused merges; in each run, from the
// run's start, its stage's gates, joints and enemies and the runner's hits and fever; the win,
// the fail, each coin landing and every button click. It only listens: it changes nothing of
// the game and draws on no random stream. A sound set off again in the frame it was played is
// not played twice (a row's joints breaking together, coins landing at once).
//
// The sounds are synthesised one a frame from the first frame on, in the engine's own
// per-frame call; one wanted before its turn is made there and then.
// Where its handlers stand in each signal's delivery: app/scene/SignalOrder.h.
class GameSounds : public engine::Component {
 public:
  struct Wiring {
    std::shared_ptr<SoundBank> sounds;           // sounds.json's sounds
    MergeLogic* mergeLogic = nullptr;            // the lobby's merges
    LevelController* levelController = nullptr;  // the stage each run plays on
  };

  explicit GameSounds(Wiring wiring)
      : _sounds(std::move(wiring.sounds)),
        _mergeLogic(wiring.mergeLogic),
        _levelController(wiring.levelController) {}

  engine::DestroyNotifier* _ltt = nullptr;  // the token on this object when unset

  // Each sound as it is played: the game's moments as they happen (the window's pictures of
  // them listen here).
  Signal<SoundBank::Which> Played;

  SoundBank& Sounds() const { return *_sounds; }
  // Plays the sound now, unless it was played in this frame already.
  void Play(SoundBank::Which sound);

 protected:
  // Requires its wiring (std::logic_error naming what is missing), then subscribes for its
  // lifetime.
  void Awake() override;
  bool TakesEngineUpdate() const override { return true; }
  void Update() override;

 private:
  // Hears the stage now built and its runner until that stage goes.
  void HearRun();

  std::shared_ptr<SoundBank> _sounds;
  MergeLogic* _mergeLogic;
  LevelController* _levelController;
  engine::Weak<Level> _heardStage;  // the stage whose run is heard
  std::array<int, SoundBank::kCount> _playedInFrame{};
  // Scratch of the stage walk, storage kept.
  std::vector<Joint*> _joints;
  std::vector<Enemy*> _enemies;
  std::vector<PowerGate*> _powerGates;
  std::vector<SpeedGate*> _speedGates;
};
