#pragma once

#include <utility>

#include "engine/core/Component.h"
#include "game/ui/tweeners/ABTweenerExt.h"

// Each time it is enabled, sends every listed tweener to A (_trueAFalseB) or to B.
class OnEnableTriggerTweeners : public engine::Component {
 public:
  struct Wiring {
    ABTweenerExt::List tweeners;
    bool trueAFalseB = false;
  };

  explicit OnEnableTriggerTweeners(Wiring wiring)
      : _tweeners(std::move(wiring.tweeners)), _trueAFalseB(wiring.trueAFalseB) {}

 protected:
  void OnEnable() override;

 private:
  ABTweenerExt::List _tweeners;
  bool _trueAFalseB;
};
