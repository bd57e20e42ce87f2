#include "game/player/PlayerBody.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/pooling/PoolingExt.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "framework/update/UpdateSystemExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/player/IKnockable.h"
#include "game/profile/PlayerProfile.h"

void PlayerBody::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireContent();
  // This order is the order of effects for every subscriber of the same signals.
  IncreasePower.Subscribe([this] { IncreasingPower(); }).AddTo(token);
  Hub::GameStarted.Subscribe([this] { BeginRun(); }).AddTo(token);
  IncreaseSpeed.Subscribe([this] { IncreasingSpeed(); }).AddTo(token);
  Hub::UpdateMaxLevel.Subscribe([this](int value) { _maxLevel = value; }).AddTo(token);
  Hub::UpdateMaxSpeed.Subscribe([this](float value) { _maxSpeed = value; }).AddTo(token);
  Hub::UpdateStartSpeed.Subscribe([this](float value) { _startSpeed = value; }).AddTo(token);
  Hub::UpdateFeverDuration.Subscribe([this](float value) { _feverDuration = value; }).AddTo(token);
  Hub::UpdateSpeedStep.Subscribe([this](float value) { _speedStep = value; }).AddTo(token);
  // A new start speed also restarts the current speed from it.
  Hub::UpdateStartSpeed.Subscribe([this](float value) { _speed = value; }).AddTo(token);
  Hub::LoadLevel.Subscribe([this] { Decommission(); }).AddTo(token);
  SetNewCollider.Subscribe([this](engine::Collider* collider) { bodyCollider = collider; })
      .AddTo(token);
  CollideWithEnemies
      .Subscribe([this](const std::vector<IKnockable*>& enemies) { OnEnemyCollision(enemies); })
      .AddTo(token);
}

void PlayerBody::RequireContent() const {
  if (playerModels.empty())
    throw std::logic_error(engine::ComponentName(*this) +
                           "playerModels is empty: a body needs one model per level");
  for (std::size_t i = 0; i < playerModels.size(); ++i)
    RequireField(*this, playerModels[i], "playerModels[" + std::to_string(i) + "]");
  RequireField(*this, bodyCollider, "bodyCollider");
  RequireField(*this, bodyRB, "bodyRB");
}

void PlayerBody::OnDisable() {
  // The update system must not call a disabled body, and a fever nobody counts down would
  // never end: a body leaving the scene (back to the pool) leaves its fever behind.
  if (!_inFever) return;
  _inFever = false;
  _timeInFeverLeft = 0.f;
  UpdateSystemExt::StopUpdate(*this);
}

void PlayerBody::BeginRun() {
  _isMoving = true;
  bodyRB->SetIsKinematic(false);
  SignalExt::Fire(Started);
}

void PlayerBody::IncreasingSpeed() {
  // Not clamped: a step may pass the top speed.
  if (_speed < _maxSpeed) _speed += _speedStep;
  // A gate taken in fever restarts it with its full duration.
  if (_speed >= _maxSpeed) StartFeverMode();
}

void PlayerBody::StartFeverMode() {
  _timeInFeverLeft = _feverDuration;
  _inFever = true;
  UpdateSystemExt::StartUpdate(*this);
  SignalExt::Fire(ToggledFeverMode, true);
}

void PlayerBody::OnSystemUpdate(float deltaTime) {
  if (!_inFever) return;
  // The frame that finds the time used up still belongs to the fever.
  if (_timeInFeverLeft > 0.f) {
    _timeInFeverLeft -= deltaTime;
  } else {
    StopFeverMode();
  }
}

void PlayerBody::StopFeverMode() {
  _inFever = false;
  UpdateSystemExt::StopUpdate(*this);
  _speed -= _speedStep;
  SignalExt::Fire(DecreaseSpeed);
  SignalExt::Fire(ToggledFeverMode, false);
}

void PlayerBody::IncreasingPower() {
  if (_level >= _maxLevel) return;
  _level += 1;
  UpdateModel();
  SignalExt::Fire(lvlIncreased);
}

void PlayerBody::UpdateModel() {
  const int last = static_cast<int>(playerModels.size()) - 1;
  // Levels past the list show the last model; a negative level (a damaged save) the first.
  _currentModel = std::clamp(_level, 0, last);
  // The shown model goes off and on again, so its activation announces its collider anew.
  for (std::size_t i = 0; i < playerModels.size(); ++i) {
    playerModels[i]->SetActive(false);
    if (static_cast<int>(i) == _currentModel) playerModels[i]->SetActive(true);
  }
  _currentModelTransform = &playerModels[static_cast<std::size_t>(_currentModel)]->transform();
}

void PlayerBody::SetModelLevel(int newLevel) {
  _currentModel = newLevel;
  _level = newLevel;
  UpdateModel();
  SignalExt::Fire(levelSet, _currentModel);
}

void PlayerBody::OnEnemyCollision(const std::vector<IKnockable*>& enemies) {
  // Once fallen the level is complete: a second joint met in the same moment must not
  // complete it again.
  if (_hasFallen) return;
  std::int64_t sum = 0;
  for (const IKnockable* enemy : enemies) sum += enemy->KnockLevel();
  if (!_inFever) {
    _speed -= _speedStep;
    SignalExt::Fire(DecreaseSpeed);
  }
  const bool outmatched = static_cast<float>(sum) * 0.5f > static_cast<float>(_level);
  if ((outmatched && !_inFever) || _speed <= _startSpeed) {
    StopRun();
    return;
  }
  // Knocked off alternately to the left and to the right; each joins the squad at its level.
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    IKnockable& enemy = *enemies[i];
    enemy.KnockOff(i % 2 == 1);
    PlayerProfile::Bodies().push_back(enemy.KnockLevel());
  }
}

void PlayerBody::StopRun() {
  _hasFallen = true;
  SignalExt::Fire(Fall);
  PlayerProfile::AddCurrentLevel(1);
  SignalExt::Fire(Hub::LevelComplete);
}

void PlayerBody::ReachTrackEnd() {
  if (_isMoving && !_hasFallen) StopRun();
}

void PlayerBody::Commission() {
  sceneObject().SetActive(true);
  bodyCollider->SetEnabled(true);
}

void PlayerBody::Decommission() {
  sceneObject().SetActive(false);
  _maxLevel = 0;
  _speedStep = 0.f;
  _maxSpeed = 0.f;
  _speed = 0.f;
  _level = 0;
  _isMoving = false;
  _hasFallen = false;
  for (engine::SceneObject* model : playerModels) {
    model->SetActive(false);
    model->transform().SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
  }
  PoolingExt::ReturnToPool(*this);
}
