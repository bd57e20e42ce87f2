#include "game/player/PlayerController.h"

#include <stdexcept>
#include <string>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Application.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "framework/signals/Hub.h"
#include "framework/update/UpdateSystemExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/player/PlayerBody.h"

namespace {
constexpr glm::vec3 kWorldForward{0.f, 0.f, 1.f};
constexpr float kForwardScale = 10.f;  // world units per second per unit of speed
constexpr float kForceScale = 10.f;    // sideways force per unit of swipe speed
constexpr float kTurnScale = 0.5f;     // model turn, degrees per unit of swipe speed
}  // namespace

void PlayerController::Awake() {
  engine::Application::SetMultiTouchEnabled(false);
  engine::Application::SetTargetFrameRate(60);
  engine::Application::SetLogEnabled(false);
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, _virtualCamera, "_virtualCamera");
  RequireField(*this, _joystick, "_joystick");
  Hub::UpdateStrongest.Subscribe([this](PlayerBody* body) { _playerBody = body; }).AddTo(token);
  Hub::GameStarted.Subscribe([this] { SteeringOn(); }).AddTo(token);
  Hub::LevelComplete.Subscribe([this] { SteeringOff(); }).AddTo(token);
  // A failed run is over too: steering on would push whichever body the pool hands the next
  // lobby down the track.
  Hub::LevelFailed.Subscribe([this] { SteeringOff(); }).AddTo(token);
}

// Destruction disables first, so this also covers a controller destroyed mid-run.
void PlayerController::OnDisable() { SteeringOff(); }

PlayerBody* PlayerController::SteeredBody() const { return _playerBody.Get(); }

void PlayerController::SteeringOn() {
  PlayerBody* body = _playerBody.Get();
  if (!body) return;  // no squad announced: nothing to steer
  _bodyRb = body->BodyRb();
  _virtualCamera->SetFollow(&body->transform());
  UpdateSystemExt::StartUpdate(static_cast<IUpdatable&>(*this));
  UpdateSystemExt::StartFixedUpdate(static_cast<IFixedUpdatable&>(*this));
}

void PlayerController::SteeringOff() {
  UpdateSystemExt::StopFixedUpdate(static_cast<IFixedUpdatable&>(*this));
  UpdateSystemExt::StopUpdate(static_cast<IUpdatable&>(*this));
}

void PlayerController::OnSystemUpdate(float /*deltaTime*/) {
  // Pressed, then released: a tap within one frame leaves the body unsteered.
  if (engine::Input::PointerDown()) _moveSide = true;
  if (engine::Input::PointerUp()) _moveSide = false;
  if (PlayerBody* body = _playerBody.Get(); body && body->CurrentModelTransform())
    body->CurrentModelTransform()->SetLocalEulerAngles(_rotationVector);
}

void PlayerController::OnSystemFixedUpdate(float deltaTime) {
  PlayerBody* body = _playerBody.Get();
  engine::Rigidbody* rb = _bodyRb.Get();
  if (!body || !rb) return;
  if (_moveSide) {
    const glm::vec2 direction = _joystick->Direction();
    _rotationVector = glm::vec3(0.f, direction.x * _swipeSpeed * kTurnScale, 0.f);
    // The joystick's y pushes along the world's vertical axis.
    rb->AddForce(glm::vec3(direction.x, direction.y, 0.f) * (_swipeSpeed * kForceScale));
  } else {
    _rotationVector = glm::vec3(0.f);
  }
  // Only this step's push moves the body sideways; no motion carries over between steps.
  rb->SetVelocity(glm::vec3(0.f));
  rb->ResetInertiaTensor();
  rb->ResetCenterOfMass();
  _moveVector = rb->Position() + kWorldForward * (body->Speed() * deltaTime * kForwardScale);
  rb->MovePosition(_moveVector);
}
