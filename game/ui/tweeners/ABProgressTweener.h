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
  float _duration = 0.5f;  // seconds, a full A-to-B transition
  float _delayBeforeA = 0.f;
  float _delayBeforeB = 0.f;
  TweenType _tweenType = TweenType::Lerp;
  engine::Curve _curve = engine::Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);
  int _loops = 0;  // further turns after a transition ends; -1: endless
  bool _ignoreUpdateTimeScale = false;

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
  explicit ABProgressTweener(Events events) : _events(events) {}

  virtual void Apply(float progress) = 0;

 private:
  void Begin(ABState to, int loopsLeft);
  void Jump(ABState to);

  Events _events;
  float _progress = 0.f;
  float _from = 0.f;
  float _elapsed = 0.f;
  float _delay = 0.f;
  int _loopsLeft = 0;
  ABState _nextState = ABState::AState;
};
