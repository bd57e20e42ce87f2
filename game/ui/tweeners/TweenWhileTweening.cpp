#include "game/ui/tweeners/TweenWhileTweening.h"

#include <stdexcept>
#include <string>

void TweenWhileTweening::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  Tweener* followed = _eventsTweener.Get();
  if (!followed)
    throw std::logic_error("TweenWhileTweening:: (" + sceneObject().Name() +
                           ") _eventsTweener is not set");
  // Started: B (A when inverted); complete: back again.
  followed->OnStarted.Subscribe([this] { Send(!_inverted); }).AddTo(token);
  followed->Complete.Subscribe([this] { Send(_inverted); }).AddTo(token);
}

void TweenWhileTweening::Send(bool toB) {
  if (toB)
    ABTweenerExt::DoB(_manipulatedTweeners);
  else
    ABTweenerExt::DoA(_manipulatedTweeners);
}
