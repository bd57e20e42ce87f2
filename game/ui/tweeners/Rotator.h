#pragma once

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "game/ui/tweeners/Tweener.h"

// Turns a target (its own object when unset) at a constant rate about its local axes, on
// update time, from each Play (and each enabling with _playOnEnable) until Stop. With
// _randomDirection every Play picks the sense of rotation at random from the shared source.
class Rotator : public Tweener {
 public:
  engine::Weak<engine::SceneObject> _target;
  glm::vec3 _degreesPerSecond{0.f, 0.f, 90.f};
  bool _randomDirection = false;
  bool _playOnEnable = true;

  void Play();
  void Stop() override { StopUpdating(); }
  void OnSystemUpdate(float deltaTime) override;
  float Direction() const { return _direction; }

 protected:
  void OnEnable() override;

 private:
  float _direction = 1.f;
};
