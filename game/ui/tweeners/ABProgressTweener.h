#pragma once

#include "engine/tween/Curve.h"
#include "game/ui/tweeners/ABTweener.h"
#include "game/ui/tweeners/TweenType.h"

// Base of the members that map a progress value onto their property: 0 is state A, 1 is
// state B. A transition runs from the current progress (so an interrupted one turns back
// smoothly) to its end over _duration seconds of update time, after its delay:
//  - Lerp: linear in time; InOutBack: the back ease-in-out (overshoots);
//  - CustomCurve: _curve maps normalised time to the blend between start and end;
//  - MoveTowards: a constant speed of one full A-to-B per _duration.
// At the end the state is set and AReached or BReached published; with _loops left (-1:
// endless) the next turn heads back at once. Forced jumps stop any transition and set the
// state. Which of OnStarted, OnTween, Complete and IsRunning a member keeps is its choice.
class ABProgressTweener : public ABTweener {
 public:
  // How every member runs its transitions; handed in through the member's own Wiring.
  struct Timing {
    float duration = 0.5f;  // seconds, a full A-to-B transition
    float delayBeforeA = 0.f;
    float delayBeforeB = 0.f;
    TweenType tweenType = TweenType::Lerp;
    engine::Curve curve = engine::Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    int loops = 0;  // further turns after a transition ends; -1: endless
    bool ignoreUpdateTimeScale = false;
  };

  void DoA() override { Begin(ABState::AState, _loops); }
  void DoB() override { Begin(ABState::BState, _loops); }
  void ForceA() override { Jump(ABState::AState); }
  void ForceB() override { Jump(ABState::BState); }
  void Stop() override;
  void OnSystemUpdate(float deltaTime) override;

  float Progress() const { return _progress; }

 protected:
  struct Events {
    bool started = false;   // OnStarted when a transition starts
    bool tween = false;     // OnTween on every animated frame
    bool complete = false;  // Complete when a transition ends
    bool running = false;   // IsRunning while a transition runs
  };
  ABProgressTweener(Events events, const Timing& timing)
      : _duration(timing.duration),
        _delayBeforeA(timing.delayBeforeA),
        _delayBeforeB(timing.delayBeforeB),
        _tweenType(timing.tweenType),
        _curve(timing.curve),
        _loops(timing.loops),
        _ignoreUpdateTimeScale(timing.ignoreUpdateTimeScale),
        _events(events) {}

  virtual void Apply(float progress) = 0;

 private:
  void Begin(ABState to, int loopsLeft);
  void Jump(ABState to);

  float _duration;
  float _delayBeforeA;
  float _delayBeforeB;
  TweenType _tweenType;
  engine::Curve _curve;
  int _loops;
  bool _ignoreUpdateTimeScale;
  Events _events;
  float _progress = 0.f;
  float _from = 0.f;
  float _elapsed = 0.f;
  float _delay = 0.f;
  int _loopsLeft = 0;
  ABState _nextState = ABState::AState;
};
