/*
 * Advances one stored progress value and hands it to the derived class's Apply. Begin notes where
 * a transition starts, OnSystemUpdate moves the value and on arrival publishes and may begin the
 * next turn, while Jump goes straight to an end without signals.
 */
#include "game/ui/tweeners/ABProgressTweener.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/ui/tweeners/TweenExt.h"

void ABProgressTweener::Begin(ABState to, int loopsLeft) {
  _nextState = to;
  _loopsLeft = loopsLeft;
  // Turning back to A from 0.4, Lerp still takes the full _duration, while MoveTowards needs only
  // 0.4 of it.
  _from = _progress;
  _elapsed = 0.f;
  _delay = to == ABState::AState ? _delayBeforeA : _delayBeforeB;
  if (_events.running) SetIsRunning(true);
  StartUpdating();
  if (_events.started) OnStarted.OnNext();
}

void ABProgressTweener::Jump(ABState to) {
  Stop();
  _progress = to == ABState::AState ? 0.f : 1.f;
  Apply(_progress);
  SetCurrentState(to);
}

void ABProgressTweener::Stop() {
  StopUpdating();
  if (_events.running) SetIsRunning(false);
}

void ABProgressTweener::OnSystemUpdate(float deltaTime) {
  const float step = _ignoreUpdateTimeScale ? engine::Time::DeltaTime() : deltaTime;
  _elapsed += step;
  if (_elapsed < _delay) return;

  const float dest = _nextState == ABState::AState ? 0.f : 1.f;
  const float t = TweenExt::NormalizedTime(_elapsed - _delay, 0.f, _duration);
  bool ended = t >= 1.f;
  switch (_tweenType) {
    case TweenType::MoveTowards: {
      const float speed = _duration > 0.f ? step / _duration : 1.f;
      _progress = TweenExt::DoOperation(TweenType::MoveTowards, _progress, dest, speed);
      ended = _progress == dest;
      break;
    }
    case TweenType::Lerp:
      _progress = _from + (dest - _from) * std::min(t, 1.f);
      break;
    case TweenType::InOutBack:
      _progress = TweenExt::BackEaseInOut(_from, dest, t);
      break;
    case TweenType::CustomCurve:
      _progress = _from + (dest - _from) * _curve.Evaluate(std::min(t, 1.f));
      break;
  }
  // Snapping to the exact end corrects a curve that does not finish at 1.
  if (ended) _progress = dest;
  Apply(_progress);
  if (_events.tween) OnTween.OnNext();
  if (!ended) return;

  Stop();
  SetCurrentState(_nextState);
  (_nextState == ABState::AState ? AReached : BReached).OnNext();
  if (_events.complete) Complete.OnNext();
  // With _loops 2, DoB runs to B, A and B again: the count goes 2, 1, 0. A negative count stays at
  // -1 and never runs out.
  if (_loopsLeft != 0)
    Begin(_nextState == ABState::AState ? ABState::BState : ABState::AState,
          _loopsLeft < 0 ? -1 : _loopsLeft - 1);
}
