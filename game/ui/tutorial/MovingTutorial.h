#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "framework/update/IUpdatable.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The steering hint: each time its object is enabled a pointer swings between a left and a
// right point until the player touches the screen, in whose frame it still moves and then ends.
class MovingTutorial final : public engine::Component, public IUpdatable {
 public:
  struct Wiring {
    engine::SceneObject* tutorialRoot = nullptr;  // the overlay
    engine::Transform* pointer = nullptr;
    engine::Transform* leftPoint = nullptr;
    engine::Transform* rightPoint = nullptr;
  };

  explicit MovingTutorial(const Wiring& wiring)
      : tutorialRoot(wiring.tutorialRoot),
        pointer(wiring.pointer),
        leftPoint(wiring.leftPoint),
        rightPoint(wiring.rightPoint) {}

  float speed = 5.f;  // swing rate

  engine::SceneObject* TutorialRoot() const { return tutorialRoot; }
  engine::Transform* Pointer() const { return pointer; }
  engine::Transform* LeftPoint() const { return leftPoint; }
  engine::Transform* RightPoint() const { return rightPoint; }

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
  glm::vec3 _firstPos{0.f};
  glm::vec3 _secondPos{0.f};
  glm::vec3 _startPos{0.f};
};
