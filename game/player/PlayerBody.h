#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/pooling/IGenericPoolElement.h"
#include "framework/signals/Signal.h"
#include "framework/update/IUpdatable.h"
#include "game/content/SquadTuningDef.h"

namespace engine {
class Collider;
class DestroyNotifier;
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace engine

class IKnockable;

// One levelled character of the squad: stands on a place in the lobby, runs during the run,
// speeds up at speed gates, levels up at power gates and merges, and meets enemy rows through
// its collision rule. Taken from the generic pool by the squad spawner; registered with the
// update system only while in fever. Subscribes when created, for its lifetime (_ltt).
class PlayerBody : public IGenericPoolElement, public IUpdatable {
 public:
  Signal<> IncreaseSpeed;         // a speed gate asks for one speed step
  Signal<> DecreaseSpeed;         // the body lost one speed step (read Speed() for the new)
  Signal<> IncreasePower;         // a power gate or a merge asks for one level
  Signal<> lvlIncreased;          // the body gained one level
  Signal<> Fall;                  // enemies stopped the body; the run is over
  Signal<> Started;               // the body began to run
  Signal<int> levelSet;           // the model was set directly: index of the model shown
  Signal<bool> ToggledFeverMode;  // true when fever begins, false when it ends
  Signal<engine::Collider*> SetNewCollider;  // the shown model's collider now stands for the body
  // A joint reports the body ran into it, with the enemies it holds (the list must not change
  // during the delivery).
  Signal<std::vector<IKnockable*>> CollideWithEnemies;

  // Handed in by the body's template. Model n is the look of level n; the models are objects in
  // the body's own tree, as are the collider and the rigid body.
  struct Wiring {
    std::vector<engine::SceneObject*> playerModels;
    engine::Collider* bodyCollider = nullptr;  // the shown model's: model 0's for a fresh copy
    engine::Rigidbody* bodyRB = nullptr;
  };

  explicit PlayerBody(Wiring wiring)
      : playerModels(std::move(wiring.playerModels)),
        bodyCollider(wiring.bodyCollider),
        bodyRB(wiring.bodyRB) {}

  engine::DestroyNotifier* _ltt = nullptr;

  const std::vector<engine::SceneObject*>& PlayerModels() const { return playerModels; }
  engine::Collider* BodyCollider() const { return bodyCollider; }  // follows SetNewCollider

  int Level() const { return _level; }
  float Speed() const { return _speed; }        // forward speed factor: 10 × Speed world units/s
  float MaxSpeed() const { return _maxSpeed; }  // speed at which fever starts
  bool IsMoving() const { return _isMoving; }
  bool InFever() const { return _inFever; }
  bool HasFallen() const { return _hasFallen; }  // stopped: the run is over
  // The body ran off its track's end (in fever it can break the last row): the run ends as a
  // row's stop ends it, the level complete. Nothing for a body that is not running.
  void ReachTrackEnd();
  int CurrentModel() const { return _currentModel; }  // index into playerModels
  engine::Transform* CurrentModelTransform() const { return _currentModelTransform; }
  engine::Rigidbody* BodyRb() const { return bodyRB; }

  void IncreasingSpeed();
  void IncreasingPower();
  // Shows the model of the current level (the last one past the list's end). Every model is
  // deactivated and the shown one activated again, so its activation re-runs.
  void UpdateModel();
  void StartFeverMode();
  void StopFeverMode();
  // Level and model at once, for placing saved bodies; the level is not clamped, levelSet
  // carries the clamped model index.
  void SetModelLevel(int newLevel);
  // The collision rule for one joint's enemies.
  void OnEnemyCollision(const std::vector<IKnockable*>& enemies);

  void OnSystemUpdate(float deltaTime) override;

  bool IsAvailable() const override { return false; }
  void Commission() override;
  void Decommission() override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void StopRun();  // Fall, CurrentLevel + 1, LevelComplete
  void RequireContent() const;
  void BeginRun();

  std::vector<engine::SceneObject*> playerModels;
  engine::Collider* bodyCollider;
  engine::Rigidbody* bodyRB;

  // Tuning; the squad spawner publishes the values every body takes.
  float _maxSpeed = SquadTuningDef{}.maxSpeed;
  float _feverDuration = SquadTuningDef{}.feverModeDuration;  // seconds
  std::int32_t _maxLevel = SquadTuningDef{}.maxLevel;
  float _speedStep = SquadTuningDef{}.speedStep;
  float _startSpeed = SquadTuningDef{}.startSpeed;

  float _timeInFeverLeft = 0.f;  // seconds
  bool _inFever = false;
  std::int32_t _currentModel = 0;
  engine::Transform* _currentModelTransform = nullptr;
  float _speed = 0.f;
  std::int32_t _level = 0;
  bool _isMoving = false;
  bool _hasFallen = false;  // from Fall until the body goes back to the pool
};
