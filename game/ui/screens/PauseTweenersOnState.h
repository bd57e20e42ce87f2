#pragma once

#include "engine/core/Component.h"

namespace engine {
class TweenAnimation;
}

// Plays its animation whenever its object is enabled and pauses it whenever it is disabled,
// so a looping effect under a screen runs only while the screen is shown.
class PauseTweenersOnState : public engine::Component {
 public:
  struct Wiring {
    engine::TweenAnimation* animation = nullptr;
  };

  explicit PauseTweenersOnState(const Wiring& wiring) : _animation(wiring.animation) {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::TweenAnimation* _animation;
};
