/*
 * Relays one tweener's start and completion to a list of others. Both subscriptions are tied to
 * the lifetime token because their callbacks capture this; a followed tweener that publishes
 * neither signal moves nothing.
 */
#include "game/ui/tweeners/TweenWhileTweening.h"

#include "framework/utility/extensions/RequireField.h"

void TweenWhileTweening::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  Tweener& followed = RequireField(*this, _eventsTweener.Get(), "_eventsTweener");
  // Started: B (A when inverted); complete: back again.
  followed.OnStarted.Subscribe([this] { Send(!_inverted); }).AddTo(token);
  followed.Complete.Subscribe([this] { Send(_inverted); }).AddTo(token);
}

void TweenWhileTweening::Send(bool toB) {
  if (toB)
    ABTweenerExt::DoB(_manipulatedTweeners);
  else
    ABTweenerExt::DoA(_manipulatedTweeners);
}
