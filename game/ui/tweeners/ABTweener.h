#pragma once

#include "game/ui/tweeners/ABState.h"
#include "game/ui/tweeners/Tweener.h"

// A tweener with two configured end states. Callers ask for one of five things: animate to
// A or B (restarting if one runs), jump to A or B, or stop where it stands. Screens show with
// B and hide with A.
class ABTweener : public Tweener {
 public:
  Signal<> AReached;  // state A reached at the end of a transition
  Signal<> BReached;

  virtual ABState CurrentState() const { return _currentState; }
  virtual void DoA() = 0;
  virtual void DoB() = 0;
  virtual void ForceA() = 0;
  virtual void ForceB() = 0;

 protected:
  virtual void SetCurrentState(ABState state) { _currentState = state; }

 private:
  ABState _currentState = ABState::AState;
};
