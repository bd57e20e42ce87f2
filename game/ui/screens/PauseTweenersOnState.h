#pragma once

#include "engine/core/Component.h"

namespace engine {
class TweenAnimation;
}

// Plays its animation whenever its object is enabled and pauses it whenever it is disabled,
// so a looping effect under a screen runs only while the screen is shown.
class PauseTweenersOnState : public engine::Component {
 public:
  engine::TweenAnimation* _animation = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
