/*
 * Play picks a sign and registers for updates; each update adds a small turn to the rotation the
 * target has by then.
 */
#include "game/ui/tweeners/Rotator.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"

void Rotator::OnEnable() {
  if (_playOnEnable) Play();
}

void Rotator::Play() {
  _direction = (_randomDirection && engine::Random::Value() < 0.5f) ? -1.f : 1.f;
  StartUpdating();
}

void Rotator::OnSystemUpdate(float deltaTime) {
  engine::Transform& target = _target ? _target->transform() : transform();
  // At 90 degrees per second about z, direction -1 and a 0.5 s frame, this is a turn of -45
  // degrees.
  const glm::quat turn(glm::radians(_degreesPerSecond * (_direction * deltaTime)));
  target.SetLocalRotation(target.LocalRotation() * turn);
}
