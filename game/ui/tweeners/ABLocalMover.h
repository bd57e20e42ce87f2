#pragma once

#include "engine/core/SceneObject.h"
#include "game/ui/tweeners/ABProgressTweener.h"

// Moves a target's local position between _aPosition and _bPosition, each axis through its
// own curve of the progress (linear by default); loops with the timing's loops. Publishes
// OnStarted, OnTween and Complete and keeps IsRunning.
class ABLocalMover : public ABProgressTweener {
 public:
  struct Wiring {
    engine::SceneObject* target = nullptr;
    glm::vec3 aPosition{0.f};
    glm::vec3 bPosition{0.f};
    engine::Curve curveX = engine::Curve::Linear(0.f, 0.f, 1.f, 1.f);
    engine::Curve curveY = engine::Curve::Linear(0.f, 0.f, 1.f, 1.f);
    engine::Curve curveZ = engine::Curve::Linear(0.f, 0.f, 1.f, 1.f);
    Timing timing;
  };

  explicit ABLocalMover(const Wiring& wiring)
      : ABProgressTweener({.started = true, .tween = true, .complete = true, .running = true},
                          wiring.timing),
        _target(wiring.target),
        _aPosition(wiring.aPosition),
        _bPosition(wiring.bPosition),
        _curveX(wiring.curveX),
        _curveY(wiring.curveY),
        _curveZ(wiring.curveZ) {}

 protected:
  void Awake() override;  // refuses a missing reference at creation
  void Apply(float progress) override;

 private:
  engine::Weak<engine::SceneObject> _target;
  glm::vec3 _aPosition;
  glm::vec3 _bPosition;
  engine::Curve _curveX;
  engine::Curve _curveY;
  engine::Curve _curveZ;
};
