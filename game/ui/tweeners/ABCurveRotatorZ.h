#pragma once

#include "engine/core/SceneObject.h"
#include "engine/tween/Curve.h"
#include "game/ui/tweeners/ABTweener.h"
#include "game/ui/tweeners/TweenType.h"

// Turns a target about the world Z axis: the angle is _curve(progress) x _maxAngle, with the
// progress running 0 -> 1 towards B and 1 -> 0 towards A. While a transition runs,
// CurrentState names the state being left; at its end the state reached; after a forced jump
// that state. A forced jump does not stop a running transition. Publishes AReached or BReached
// and then Complete at the end of a transition.
class ABCurveRotatorZ : public ABTweener {
 public:
  struct Wiring {
    engine::SceneObject* target = nullptr;
    engine::Curve curve = engine::Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    float maxAngle = 35.f;  // degrees at curve value 1
    TweenType tweenType = TweenType::Lerp;
    float delayBeforeA = 0.f;
    float delayBeforeB = 0.f;
    float duration = 0.f;  // seconds; set by content (zero or less jumps)
  };

  explicit ABCurveRotatorZ(const Wiring& wiring)
      : _target(wiring.target),
        _curve(wiring.curve),
        _maxAngle(wiring.maxAngle),
        _tweenType(wiring.tweenType),
        _delayBeforeA(wiring.delayBeforeA),
        _delayBeforeB(wiring.delayBeforeB),
        _duration(wiring.duration) {}

  void DoA() override;
  void DoB() override;
  void ForceA() override;
  void ForceB() override;
  void Stop() override { StopUpdating(); }
  void OnSystemUpdate(float deltaTime) override;

 protected:
  void Awake() override;  // refuses a missing reference at creation

 private:
  void Begin(ABState leaving, float delay, float from, float to);
  void ApplyProgress(float progress);

  engine::Weak<engine::SceneObject> _target;
  engine::Curve _curve;
  float _maxAngle;
  TweenType _tweenType;
  float _delayBeforeA;
  float _delayBeforeB;
  float _duration;
  float _startTime = 0.f;
  float _startValue = 0.f;
  float _destValue = 0.f;
};
