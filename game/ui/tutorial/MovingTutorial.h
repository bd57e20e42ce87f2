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
  engine::SceneObject* tutorialRoot = nullptr;  // the overlay
  float speed = 5.f;                            // swing rate
  engine::Transform* pointer = nullptr;
  engine::Transform* leftPoint = nullptr;
  engine::Transform* rightPoint = nullptr;

  void OnSystemUpdate(float deltaTime) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  glm::vec3 _firstPos{0.f};
  glm::vec3 _secondPos{0.f};
  glm::vec3 _startPos{0.f};
};
