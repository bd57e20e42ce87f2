#pragma once

#include "engine/core/SceneObject.h"
#include "game/ui/tweeners/ABProgressTweener.h"

// Moves a target's world position between two points, each with an offset; the points'
// current positions are followed during a transition. Loops with _loops; with _autoRun it
// heads for B whenever enabled. Publishes OnStarted, OnTween and Complete and keeps IsRunning.
class ABMover : public ABProgressTweener {
 public:
  engine::Weak<engine::SceneObject> _target;
  engine::Weak<engine::SceneObject> _pointA;
  engine::Weak<engine::SceneObject> _pointB;
  glm::vec3 _offsetA{0.f};
  glm::vec3 _offsetB{0.f};
  bool _autoRun = false;

  ABMover()
      : ABProgressTweener({.started = true, .tween = true, .complete = true, .running = true}) {}

 protected:
  void OnEnable() override;
  void Apply(float progress) override;
};
