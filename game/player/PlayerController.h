#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "framework/update/IFixedUpdatable.h"
#include "framework/update/IUpdatable.h"

namespace engine {
class DestroyNotifier;
class FloatingJoystick;
class Rigidbody;
class VirtualCamera;
}  // namespace engine

class PlayerBody;

// Steers the strongest body during the run: each physics step moves it forward by
// 10 × its speed factor world units per second, and while the primary pointer is held the
// joystick pushes it sideways and turns its model. Reads the engine's input only, so a mouse,
// a finger and injected events drive it alike. Registered from Hub::GameStarted to
// Hub::LevelComplete, and never while disabled.
//
// Creating it sets the target frame rate to 60, turns multi-touch off and switches the
// engine's log output off (tests that read log lines switch it back on).
class PlayerController : public engine::Component, public IUpdatable, public IFixedUpdatable {
 public:
  struct Wiring {
    float swipeSpeed = 0.f;                          // sideways force and turn factor
    engine::VirtualCamera* virtualCamera = nullptr;  // the run camera; follows the body
    engine::FloatingJoystick* joystick = nullptr;
  };

  explicit PlayerController(const Wiring& wiring)
      : _swipeSpeed(wiring.swipeSpeed),
        _virtualCamera(wiring.virtualCamera),
        _joystick(wiring.joystick) {}

  engine::DestroyNotifier* _ltt = nullptr;

  PlayerBody* SteeredBody() const;  // the latest strongest
  bool MoveSide() const { return _moveSide; }
  glm::vec3 RotationVector() const { return _rotationVector; }  // degrees, the model's local
  glm::vec3 MoveVector() const { return _moveVector; }          // where the body was last moved to

  void OnSystemUpdate(float deltaTime) override;
  void OnSystemFixedUpdate(float deltaTime) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void SteeringOn();
  void SteeringOff();

  float _swipeSpeed;
  engine::VirtualCamera* _virtualCamera;
  engine::FloatingJoystick* _joystick;
  engine::Weak<PlayerBody> _playerBody;
  engine::Weak<engine::Rigidbody> _bodyRb;  // of the body steered in this run
  bool _moveSide = false;                   // the primary pointer is held
  glm::vec3 _rotationVector{0.f};
  glm::vec3 _moveVector{0.f};
};
