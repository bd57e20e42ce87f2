/*
 * On each enable, draws an angle, builds a turn about the configured axis and writes the resulting
 * rotation to the target. It starts from the stored initial rotation every time, so repeated
 * enables do not add up.
 */
#include "framework/utility/components/RandomizeRotationWhenEnabled.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

RandomizeRotationWhenEnabled::RandomizeRotationWhenEnabled()
    : RandomizeRotationWhenEnabled(Settings{}) {}

RandomizeRotationWhenEnabled::RandomizeRotationWhenEnabled(Settings settings)
    : _rndAxis(settings.rndAxis),
      _minAngle(settings.minAngle),
      _maxAngle(settings.maxAngle),
      _initialRotation(settings.initialRotation),
      _transform(settings.target) {}

void RandomizeRotationWhenEnabled::OnEnable() {
  const float degrees = engine::Random::Range(_minAngle, _maxAngle);
  const float axisLength = glm::length(_rndAxis);
  // angleAxis needs a unit axis, so (0, 2, 0) is divided by its length 2 to give (0, 1, 0); a zero
  // axis would divide by zero and takes the identity quaternion (w first) instead.
  const glm::quat turn = axisLength > 0.f
                             ? glm::angleAxis(glm::radians(degrees), _rndAxis / axisLength)
                             : glm::quat(1.f, 0.f, 0.f, 0.f);
  // An unset or destroyed target falls back to this object's own transform.
  engine::SceneObject* target = _transform.Get();
  (target ? target->transform() : transform()).SetRotation(_initialRotation * turn);
}
