#pragma once

#include "engine/ui/UiRect.h"
#include "game/ui/tweeners/ABProgressTweener.h"

// Moves a UI element's anchored position between _aPosition and _bPosition; keeps IsRunning.
class ABAnchoredMover : public ABProgressTweener {
 public:
  engine::Weak<engine::UiRect> _rect;
  glm::vec2 _aPosition{0.f};
  glm::vec2 _bPosition{0.f};

  ABAnchoredMover() : ABProgressTweener({.running = true}) {}

 protected:
  void Apply(float progress) override;
};
