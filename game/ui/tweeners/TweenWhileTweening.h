#pragma once

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/DestroyNotifier.h"
#include "game/ui/tweeners/ABTweenerExt.h"

// Keeps the manipulated tweeners in B while the followed tweener runs (A while it runs, when
// inverted): its OnStarted sends them to B, its Complete back to A. Subscribes when created,
// for the component's lifetime (_ltt, or the token on its own object when unset).
class TweenWhileTweening : public engine::Component {
 public:
  struct Wiring {
    Tweener* eventsTweener = nullptr;
    bool inverted = false;
    ABTweenerExt::List manipulatedTweeners;
  };

  explicit TweenWhileTweening(Wiring wiring)
      : _eventsTweener(wiring.eventsTweener),
        _inverted(wiring.inverted),
        _manipulatedTweeners(std::move(wiring.manipulatedTweeners)) {}

  engine::DestroyNotifier* _ltt = nullptr;

 protected:
  void Awake() override;

 private:
  void Send(bool toB);

  engine::Weak<Tweener> _eventsTweener;
  bool _inverted;
  ABTweenerExt::List _manipulatedTweeners;
};
