/*
 * Drives a group's alpha towards state A or B. DoA and DoB go through Begin, which stores the
 * target, delay and rate that OnSystemUpdate then consumes each frame; on arrival the update stops
 * itself, applies the state's switches, records the state and signals it. ForceA and ForceB skip
 * all that and signal nothing.
 */
#include "game/ui/tweeners/ABCanvasFader.h"

#include <cmath>

#include "engine/core/Time.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/ui/tweeners/TweenExt.h"

void ABCanvasFader::Awake() {
  RequireField(*this, _cg.Get(), "_cg");
  if (_enableGOOnA || _disableGOOnA || _enableGOOnB || _disableGOOnB)
    RequireField(*this, _cgGO.Get(), "_cgGO");
}

void ABCanvasFader::OnEnable() {
  if (_autoRun) DoB();
}

void ABCanvasFader::DoA() { Begin(ABState::AState); }
void ABCanvasFader::DoB() { Begin(ABState::BState); }

void ABCanvasFader::Begin(ABState to) {
  const bool toA = to == ABState::AState;
  if (toA)
    ApplyStateA();
  else
    ApplyStateB();
  Require(_cg, "_cg").SetAlpha(toA ? _bState : _aState);
  _delay = toA ? _delayBeforeA : _delayBeforeB;
  _durationSpeed = toA ? _durationSpeedToA : _durationSpeedToB;
  _startTime = engine::Time::GameTime() + _delay;
  _nextState = to;
  _destAlpha = toA ? _aState : _bState;
  StartUpdating();
}

void ABCanvasFader::ForceA() {
  // Stopped first, so a fade under way cannot overwrite the forced alpha.
  Stop();
  Require(_cg, "_cg").SetAlpha(_aState);
  ApplyStateA();
}

void ABCanvasFader::ForceB() {
  Stop();
  Require(_cg, "_cg").SetAlpha(_bState);
  ApplyStateB();
}

void ABCanvasFader::OnSystemUpdate(float deltaTime) {
  const float step = _ignoreUpdateTimeScale ? engine::Time::DeltaTime() : deltaTime;
  // With a delay of 0.05 and steps of 0.02, the third update is the first to change the alpha.
  _delay -= step;
  if (_delay > 0.f) return;

  engine::UiGroup& group = Require(_cg, "_cg");
  float alpha;
  float t = 0.f;
  if (_tweenType == TweenType::MoveTowards) {
    // At a rate of 1 and a step of 0.02, alpha may move 0.02 this frame.
    alpha = TweenExt::DoOperation(_tweenType, group.Alpha(), _destAlpha, _durationSpeed * step);
  } else {
    t = TweenExt::NormalizedTime(engine::Time::GameTime(), _startTime, _durationSpeed);
    alpha = _tweenType == TweenType::CustomCurve
                ? _customCurve.Evaluate(t)
                : TweenExt::DoOperation(_tweenType, group.Alpha(), _destAlpha, t);
  }
  group.SetAlpha(alpha);

  // MoveTowards leaves t at 0, so it has to end by distance; the timed types end by t.
  const bool ended =
      _tweenType == TweenType::MoveTowards ? std::abs(alpha - _destAlpha) <= _tolerance : t >= 1.f;
  if (!ended) return;
  // Must precede the signal and the loop, since stopping later would cancel a transition started
  // there.
  Stop();
  if (_nextState == ABState::BState) {
    ApplyStateB();
    SetCurrentState(ABState::BState);
    BReached.OnNext();
    if (_loop) DoA();
  } else {
    ApplyStateA();
    SetCurrentState(ABState::AState);
    AReached.OnNext();
    if (_loop) DoB();
  }
}

// Each disabling switch comes after its enabling one, so it wins if both are set.
void ABCanvasFader::ApplyStateA() {
  if (_enableGOOnA) Require(_cgGO, "_cgGO").SetActive(true);
  if (_enableInteractivityOnA) Require(_cg, "_cg").SetInteractable(true);
  if (_disableGOOnA) Require(_cgGO, "_cgGO").SetActive(false);
  if (_disableInteractivityOnA) Require(_cg, "_cg").SetInteractable(false);
  Require(_cg, "_cg").SetBlocksRaycasts(_blockStateA);
}

void ABCanvasFader::ApplyStateB() {
  if (_enableGOOnB) Require(_cgGO, "_cgGO").SetActive(true);
  if (_enableInteractivityOnB) Require(_cg, "_cg").SetInteractable(true);
  if (_disableInteractivityOnB) Require(_cg, "_cg").SetInteractable(false);
  if (_disableGOOnB) Require(_cgGO, "_cgGO").SetActive(false);
  Require(_cg, "_cg").SetBlocksRaycasts(_blockStateB);
}
