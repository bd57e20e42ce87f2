#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

// Designer helper: each time it is enabled, sets the world rotation of the target to the
// initial rotation turned by a random angle (the engine's shared random source) about the
// axis.
class RandomizeRotationWhenEnabled final : public engine::Component {
 public:
  struct Settings {
    glm::vec3 rndAxis{0.f};  // a zero axis leaves the initial rotation as it is
    float minAngle = 0.f;    // degrees
    float maxAngle = 360.f;  // degrees
    glm::quat initialRotation{1.f, 0.f, 0.f, 0.f};
    engine::Weak<engine::SceneObject> target;  // whose transform turns; unset: this object
  };

  RandomizeRotationWhenEnabled();
  explicit RandomizeRotationWhenEnabled(Settings settings);

 protected:
  void OnEnable() override;

 private:
  glm::vec3 _rndAxis;
  float _minAngle;
  float _maxAngle;
  glm::quat _initialRotation;
  engine::Weak<engine::SceneObject> _transform;
};
