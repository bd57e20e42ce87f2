/*
 * Ties a tween animation to its object's enabled state; Awake checks that the animation was wired.
 */
#include "game/ui/screens/PauseTweenersOnState.h"

#include "engine/tween/TweenAnimation.h"
#include "framework/utility/extensions/RequireField.h"

void PauseTweenersOnState::Awake() { RequireField(*this, _animation, "_animation"); }
void PauseTweenersOnState::OnEnable() { _animation->Play(); }
void PauseTweenersOnState::OnDisable() { _animation->Pause(); }
