#pragma once

#include "engine/core/SceneObject.h"
#include "engine/tween/Curve.h"
#include "engine/ui/UiGroup.h"
#include "game/ui/tweeners/ABTweener.h"
#include "game/ui/tweeners/TweenType.h"

// Fades a UI group between two alphas and applies each state's switches (an object on or off,
// the group interactable or not, its ray blocking) when a transition starts and again when it
// ends. A transition always starts from the other end's alpha. CurrentState is the last state
// reached at the end of a transition; forced jumps leave it alone. Publishes only AReached and
// BReached and never sets IsRunning.
class ABCanvasFader : public ABTweener {
 public:
  float _aState = 0.f;  // group alpha of state A
  bool _enableGOOnA = false;
  bool _disableGOOnA = false;
  bool _enableInteractivityOnA = false;
  bool _disableInteractivityOnA = false;
  bool _blockStateA = false;
  float _delayBeforeA = 0.f;  // seconds
  float _bState = 1.f;
  bool _enableGOOnB = false;
  bool _disableGOOnB = false;
  bool _enableInteractivityOnB = false;
  bool _disableInteractivityOnB = false;
  bool _blockStateB = true;
  float _delayBeforeB = 0.f;
  TweenType _tweenType = TweenType::MoveTowards;
  engine::Curve _customCurve = engine::Curve::Linear(0.f, 0.f, 1.f, 1.f);  // CustomCurve: alpha(t)
  // MoveTowards: alpha units per second; the other types: seconds.
  float _durationSpeedToA = 1.f;
  float _durationSpeedToB = 1.f;
  float _tolerance = 0.f;              // MoveTowards ends within this distance
  bool _loop = false;                  // on reaching a state, head for the other
  bool _autoRun = false;               // DoB whenever enabled
  bool _ignoreUpdateTimeScale = true;  // engine frame time instead of the scaled delta
  engine::Weak<engine::SceneObject> _cgGO;
  engine::Weak<engine::UiGroup> _cg;

  void DoA() override;
  void DoB() override;
  void ForceA() override;
  void ForceB() override;
  void Stop() override { StopUpdating(); }
  void OnSystemUpdate(float deltaTime) override;

 protected:
  void OnEnable() override;

 private:
  void ApplyStateA();
  void ApplyStateB();
  void Begin(ABState to);

  float _startTime = 0.f;
  float _destAlpha = 0.f;
  float _durationSpeed = 0.f;
  ABState _nextState = ABState::AState;
  float _delay = 0.f;
};
