/*
 * Turns the target by the game clock: Begin stores a start time and two progress ends, and each
 * update recomputes the blend from those, so no elapsed time accumulates.
 */
#include "game/ui/tweeners/ABCurveRotatorZ.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "game/ui/tweeners/TweenExt.h"

void ABCurveRotatorZ::Awake() { Require(_target, "_target"); }

// Starts from 1 even if the last turn was cut short, so the angle can jump.
void ABCurveRotatorZ::DoA() { Begin(ABState::BState, _delayBeforeA, 1.f, 0.f); }

void ABCurveRotatorZ::DoB() { Begin(ABState::AState, _delayBeforeB, 0.f, 1.f); }

void ABCurveRotatorZ::Begin(ABState leaving, float delay, float from, float to) {
  SetCurrentState(leaving);
  // A delay puts the start in the future; Lerp clamps the negative time to 0 and holds the start
  // angle.
  _startTime = engine::Time::GameTime() + delay;
  _startValue = from;
  _destValue = to;
  StartUpdating();
}

void ABCurveRotatorZ::ForceA() {
  SetCurrentState(ABState::AState);
  ApplyProgress(0.f);
}

void ABCurveRotatorZ::ForceB() {
  SetCurrentState(ABState::BState);
  ApplyProgress(1.f);
}

void ABCurveRotatorZ::OnSystemUpdate(float) {
  const float t = TweenExt::NormalizedTime(engine::Time::GameTime(), _startTime, _duration);
  ApplyProgress(TweenExt::DoOperation(_tweenType, _startValue, _destValue, t));
  if (t < 1.f) return;
  // Unregister before publishing, so that a subscriber starting a new turn is not stopped here.
  Stop();
  if (CurrentState() == ABState::BState) {
    SetCurrentState(ABState::AState);
    AReached.OnNext();
  } else {
    SetCurrentState(ABState::BState);
    BReached.OnNext();
  }
  Complete.OnNext();
}

void ABCurveRotatorZ::ApplyProgress(float progress) {
  const float degrees = _curve.Evaluate(progress) * _maxAngle;
  Require(_target, "_target")
      .transform()
      .SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 0.f, 1.f)));
}
