#pragma once

#include "engine/core/Component.h"
#include "game/ui/tweeners/ABTweenerExt.h"

// Each time it is enabled, sends every listed tweener to A (_trueAFalseB) or to B.
class OnEnableTriggerTweeners : public engine::Component {
 public:
  ABTweenerExt::List _tweeners;
  bool _trueAFalseB = false;

 protected:
  void OnEnable() override;
};
