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
  // Handed in by the screen's builder; each state's switches apply when a transition to it
  // starts and again when it ends.
  struct Wiring {
    engine::UiGroup* cg = nullptr;        // the faded group
    engine::SceneObject* cgGO = nullptr;  // switched on or off; needed only by those switches
    float aState = 0.f;                   // group alpha of state A
    bool enableGOOnA = false;
    bool disableGOOnA = false;
    bool enableInteractivityOnA = false;
    bool disableInteractivityOnA = false;
    bool blockStateA = false;
    float delayBeforeA = 0.f;  // seconds
    float bState = 1.f;
    bool enableGOOnB = false;
    bool disableGOOnB = false;
    bool enableInteractivityOnB = false;
    bool disableInteractivityOnB = false;
    bool blockStateB = true;
    float delayBeforeB = 0.f;
    TweenType tweenType = TweenType::MoveTowards;
    engine::Curve customCurve = engine::Curve::Linear(0.f, 0.f, 1.f, 1.f);  // CustomCurve: alpha(t)
    // MoveTowards: alpha units per second; the other types: seconds.
    float durationSpeedToA = 1.f;
    float durationSpeedToB = 1.f;
    float tolerance = 0.f;              // MoveTowards ends within this distance
    bool loop = false;                  // on reaching a state, head for the other
    bool autoRun = false;               // DoB whenever enabled
    bool ignoreUpdateTimeScale = true;  // engine frame time instead of the scaled delta
  };

  explicit ABCanvasFader(const Wiring& wiring)
      : _aState(wiring.aState),
        _enableGOOnA(wiring.enableGOOnA),
        _disableGOOnA(wiring.disableGOOnA),
        _enableInteractivityOnA(wiring.enableInteractivityOnA),
        _disableInteractivityOnA(wiring.disableInteractivityOnA),
        _blockStateA(wiring.blockStateA),
        _delayBeforeA(wiring.delayBeforeA),
        _bState(wiring.bState),
        _enableGOOnB(wiring.enableGOOnB),
        _disableGOOnB(wiring.disableGOOnB),
        _enableInteractivityOnB(wiring.enableInteractivityOnB),
        _disableInteractivityOnB(wiring.disableInteractivityOnB),
        _blockStateB(wiring.blockStateB),
        _delayBeforeB(wiring.delayBeforeB),
        _tweenType(wiring.tweenType),
        _customCurve(wiring.customCurve),
        _durationSpeedToA(wiring.durationSpeedToA),
        _durationSpeedToB(wiring.durationSpeedToB),
        _tolerance(wiring.tolerance),
        _loop(wiring.loop),
        _autoRun(wiring.autoRun),
        _ignoreUpdateTimeScale(wiring.ignoreUpdateTimeScale),
        _cgGO(wiring.cgGO),
        _cg(wiring.cg) {}

  engine::UiGroup* Group() const { return _cg.Get(); }

  void DoA() override;
  void DoB() override;
  void ForceA() override;
  void ForceB() override;
  void Stop() override { StopUpdating(); }
  void OnSystemUpdate(float deltaTime) override;

 protected:
  // Refuses a fader without its group, or without the object its switches turn on and off.
  void Awake() override;
  void OnEnable() override;

 private:
  float _aState;
  bool _enableGOOnA;
  bool _disableGOOnA;
  bool _enableInteractivityOnA;
  bool _disableInteractivityOnA;
  bool _blockStateA;
  float _delayBeforeA;
  float _bState;
  bool _enableGOOnB;
  bool _disableGOOnB;
  bool _enableInteractivityOnB;
  bool _disableInteractivityOnB;
  bool _blockStateB;
  float _delayBeforeB;
  TweenType _tweenType;
  engine::Curve _customCurve;
  float _durationSpeedToA;
  float _durationSpeedToB;
  float _tolerance;
  bool _loop;
  bool _autoRun;
  bool _ignoreUpdateTimeScale;
  engine::Weak<engine::SceneObject> _cgGO;
  engine::Weak<engine::UiGroup> _cg;

  void ApplyStateA();
  void ApplyStateB();
  void Begin(ABState to);

  float _startTime = 0.f;
  float _destAlpha = 0.f;
  float _durationSpeed = 0.f;
  ABState _nextState = ABState::AState;
  float _delay = 0.f;
};
