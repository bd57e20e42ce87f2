#pragma once

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "game/ui/tweeners/Tweener.h"

// Turns a target (its own object when unset) at a constant rate about its local axes, on
// update time, from each Play (and each enabling with _playOnEnable) until Stop. With
// _randomDirection every Play picks the sense of rotation at random from the shared source.
class Rotator : public Tweener {
 public:
  struct Wiring {
    engine::SceneObject* target = nullptr;  // its own object when unset
    glm::vec3 degreesPerSecond{0.f, 0.f, 90.f};
    bool randomDirection = false;
    bool playOnEnable = true;
  };

  explicit Rotator(const Wiring& wiring)
      : _target(wiring.target),
        _degreesPerSecond(wiring.degreesPerSecond),
        _randomDirection(wiring.randomDirection),
        _playOnEnable(wiring.playOnEnable) {}

  void Play();
  void Stop() override { StopUpdating(); }
  void OnSystemUpdate(float deltaTime) override;
  float Direction() const { return _direction; }

 protected:
  void OnEnable() override;

 private:
  engine::Weak<engine::SceneObject> _target;
  glm::vec3 _degreesPerSecond;
  bool _randomDirection;
  bool _playOnEnable;
  float _direction = 1.f;
};
