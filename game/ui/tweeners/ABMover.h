#pragma once

#include "engine/core/SceneObject.h"
#include "game/ui/tweeners/ABProgressTweener.h"

// Moves a target's world position between two points, each with an offset; the points'
// current positions are followed during a transition. Loops with the timing's loops; with
// _autoRun it heads for B whenever enabled. Publishes OnStarted, OnTween and Complete and
// keeps IsRunning.
class ABMover : public ABProgressTweener {
 public:
  struct Wiring {
    engine::SceneObject* target = nullptr;
    engine::SceneObject* pointA = nullptr;
    engine::SceneObject* pointB = nullptr;
    glm::vec3 offsetA{0.f};
    glm::vec3 offsetB{0.f};
    bool autoRun = false;
    Timing timing;
  };

  explicit ABMover(const Wiring& wiring)
      : ABProgressTweener({.started = true, .tween = true, .complete = true, .running = true},
                          wiring.timing),
        _target(wiring.target),
        _pointA(wiring.pointA),
        _pointB(wiring.pointB),
        _offsetA(wiring.offsetA),
        _offsetB(wiring.offsetB),
        _autoRun(wiring.autoRun) {}

 protected:
  void Awake() override;  // refuses a missing reference at creation
  void OnEnable() override;
  void Apply(float progress) override;

 private:
  engine::Weak<engine::SceneObject> _target;
  engine::Weak<engine::SceneObject> _pointA;
  engine::Weak<engine::SceneObject> _pointB;
  glm::vec3 _offsetA;
  glm::vec3 _offsetB;
  bool _autoRun;
};
