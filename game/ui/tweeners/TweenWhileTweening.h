#pragma once

#include "engine/core/Component.h"
#include "engine/core/DestroyNotifier.h"
#include "game/ui/tweeners/ABTweenerExt.h"

// Keeps the manipulated tweeners in B while the followed tweener runs (A while it runs, when
// inverted): its OnStarted sends them to B, its Complete back to A. Subscribes when created,
// for the component's lifetime (_ltt, or the token on its own object when unset).
class TweenWhileTweening : public engine::Component {
 public:
  engine::Weak<Tweener> _eventsTweener;
  bool _inverted = false;
  ABTweenerExt::List _manipulatedTweeners;
  engine::DestroyNotifier* _ltt = nullptr;

 protected:
  void Awake() override;

 private:
  void Send(bool toB);
};
