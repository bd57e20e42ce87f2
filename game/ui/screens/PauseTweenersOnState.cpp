/*
 * Passes enabling and disabling on to _animation, which must be set by then.
 */
#include "game/ui/screens/PauseTweenersOnState.h"

#include "engine/tween/TweenAnimation.h"

void PauseTweenersOnState::OnEnable() { _animation->Play(); }
void PauseTweenersOnState::OnDisable() { _animation->Pause(); }
