#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "framework/update/IUpdatable.h"

namespace engine {
class FloatingJoystick;
class SceneObject;
class Transform;
}  // namespace engine

// The steering hint: each time its object is enabled in the first runs (while the profile's
// level counter is below firstRuns) and the player has not yet steered, a pointer swings between
// a left and a right point until the player steers (the joystick or the arrow keys push beyond
// the dead zone), in whose frame it still moves and then ends. A touch alone does not end it.
// Once steered it stays away for the rest of the session: the save keeps no tutorial state, so
// a new session shows it again in the first runs until the next steer.
class MovingTutorial final : public engine::Component, public IUpdatable {
 public:
  struct Wiring {
    engine::SceneObject* tutorialRoot = nullptr;  // the overlay
    engine::Transform* pointer = nullptr;
    engine::Transform* leftPoint = nullptr;
    engine::Transform* rightPoint = nullptr;
    const engine::FloatingJoystick* joystick = nullptr;  // whose push is a steer
  };

  explicit MovingTutorial(const Wiring& wiring)
      : tutorialRoot(wiring.tutorialRoot),
        pointer(wiring.pointer),
        leftPoint(wiring.leftPoint),
        rightPoint(wiring.rightPoint),
        joystick(wiring.joystick) {}

  float speed = 5.f;   // swing rate
  int firstRuns = 3;   // the levels (by CurrentLevel) whose runs it shows in

  engine::SceneObject* TutorialRoot() const { return tutorialRoot; }
  engine::Transform* Pointer() const { return pointer; }
  engine::Transform* LeftPoint() const { return leftPoint; }
  engine::Transform* RightPoint() const { return rightPoint; }
  bool Steered() const { return _steered; }

  void OnSystemUpdate(float deltaTime) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::SceneObject* tutorialRoot;
  engine::Transform* pointer;
  engine::Transform* leftPoint;
  engine::Transform* rightPoint;
  const engine::FloatingJoystick* joystick;
  bool _steered = false;
  glm::vec3 _firstPos{0.f};
  glm::vec3 _secondPos{0.f};
  glm::vec3 _startPos{0.f};
};
