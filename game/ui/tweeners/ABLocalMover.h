#pragma once

#include "engine/core/SceneObject.h"
#include "game/ui/tweeners/ABProgressTweener.h"

// Moves a target's local position between _aPosition and _bPosition, each axis through its
// own curve of the progress (linear by default); loops with _loops. Publishes OnStarted,
// OnTween and Complete and keeps IsRunning.
class ABLocalMover : public ABProgressTweener {
 public:
  engine::Weak<engine::SceneObject> _target;
  glm::vec3 _aPosition{0.f};
  glm::vec3 _bPosition{0.f};
  engine::Curve _curveX = engine::Curve::Linear(0.f, 0.f, 1.f, 1.f);
  engine::Curve _curveY = engine::Curve::Linear(0.f, 0.f, 1.f, 1.f);
  engine::Curve _curveZ = engine::Curve::Linear(0.f, 0.f, 1.f, 1.f);

  ABLocalMover()
      : ABProgressTweener({.started = true, .tween = true, .complete = true, .running = true}) {}

 protected:
  void Apply(float progress) override;
};
