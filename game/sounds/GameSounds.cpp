/*
 * Turns game signals into one-shot sounds, with Play as the single way out to the mixer. Awake
 * checks the wiring first, since the later methods dereference it unchecked, then subscribes the
 * handlers that last as long as this object. The GameStarted handler calls HearRun, which adds
 * handlers for the current stage's parts and runner, tied to that stage's own token instead. Both
 * kinds end in Play, so the once-per-frame rule holds across them, whichever signal asked.
 */
#include "game/sounds/GameSounds.h"

#include "engine/audio/Audio.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiEventSystem.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/levels/Level.h"
#include "game/levels/LevelController.h"
#include "game/obstacles/Enemy.h"
#include "game/obstacles/GateCorp.h"
#include "game/obstacles/GateEntrance.h"
#include "game/obstacles/Joint.h"
#include "game/obstacles/PowerGate.h"
#include "game/obstacles/SpeedGate.h"
#include "game/player/MergeLogic.h"
#include "game/player/PlayerBody.h"

namespace {
// Room for the largest stage, so walking a later one allocates nothing.
constexpr std::size_t kStagePartsKept = 512;
}  // namespace

void GameSounds::Awake() {
  RequireField(*this, _sounds.get(), "sounds");
  RequireField(*this, _mergeLogic, "mergeLogic");
  RequireField(*this, _levelController, "levelController");
  // The array starts zeroed, and a zero would match a frame count of 0 and swallow a sound asked
  // for in that frame.
  _playedInFrame.fill(-1);
  _joints.reserve(kStagePartsKept);
  _enemies.reserve(kStagePartsKept);
  _powerGates.reserve(kStagePartsKept);
  _speedGates.reserve(kStagePartsKept);

  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  _mergeLogic->Merged.Subscribe([this] { Play(&SoundsDef::merge); }).AddTo(token);
  _mergeLogic->MergeRefused.Subscribe([this] { Play(&SoundsDef::mergeRefused); }).AddTo(token);
  Hub::GameStarted.Subscribe([this] { HearRun(); }).AddTo(token);
  Hub::LevelComplete.Subscribe([this] { Play(&SoundsDef::win); }).AddTo(token);
  Hub::LevelFailed.Subscribe([this] { Play(&SoundsDef::fail); }).AddTo(token);
  Hub::CoinFlightComplete.Subscribe([this] { Play(&SoundsDef::coin); }).AddTo(token);
  engine::UiEventSystem::Clicked().Subscribe([this] { Play(&SoundsDef::click); }).AddTo(token);
}

void GameSounds::Update() {
  if (!_sounds->AllMade()) _sounds->SynthesiseNext();
}

void GameSounds::Play(SoundBank::Which sound) {
  int& played = _playedInFrame[SoundBank::IndexOf(sound)];
  // When two joints break in frame 120, the first call stores 120 and the second finds it here and
  // returns, so neither the mixer nor Played hears it twice.
  if (played == engine::Time::FrameCount()) return;
  // Stored before Played fires, so a listener that asks for the same sound again returns early
  // instead of recursing.
  played = engine::Time::FrameCount();
  engine::Audio::Mixer().PlayOneShot(_sounds->Clip(sound));
  SignalExt::Fire(Played, sound);
}

void GameSounds::HearRun() {
  Level* stage = _levelController->CurrentStage();
  // A second GameStarted on the same stage would otherwise subscribe every part again.
  if (!stage || _heardStage.Get() == stage) return;
  _heardStage = stage;
  // Ends with the stage: the next run is heard on the next stage.
  engine::DestroyNotifier& token = *stage->_ltt;
  // Each part of the stage found in `parts`: the signal `heard` gives (nullptr: none) plays
  // `sound`.
  const auto hear = [&](auto& parts, SoundBank::Which sound, auto&& heard) {
    // Drops the previous walk's pointers but keeps the capacity reserved in Awake.
    parts.clear();
    stage->sceneObject().GetComponentsInChildren(parts, true);
    for (auto* part : parts)
      if (auto* signal = heard(*part))
        signal->Subscribe([this, sound](const auto&...) { Play(sound); }).AddTo(token);
  };
  // Takes the GateCorp base, so one lambda serves both gate lists; a gate without an entrance is
  // skipped.
  const auto entrance = [](GateCorp& gate) {
    return gate.GateEntrance() ? &gate.GateEntrance()->Triggered : nullptr;
  };
  hear(_powerGates, &SoundsDef::powerGate, entrance);
  hear(_speedGates, &SoundsDef::speedGate, entrance);
  hear(_joints, &SoundsDef::jointBreak, [](Joint& joint) { return &joint.JointBroken; });
  // A knocked-off enemy joins the squad.
  hear(_enemies, &SoundsDef::recruit, [](Enemy& enemy) { return &enemy.KnockThisEnemy; });
  PlayerBody* runner = stage->Strongest();
  // Gates, joints and enemies are already subscribed by now, so a stage without a runner lacks
  // only the row hit and fever sounds.
  if (!runner) return;
  runner->CollideWithEnemies
      .Subscribe([this](const std::vector<IKnockable*>&) { Play(&SoundsDef::rowHit); })
      .AddTo(token);
  runner->ToggledFeverMode
      .Subscribe([this](bool began) {
        if (began) Play(&SoundsDef::feverStart);
      })
      .AddTo(token);
}
