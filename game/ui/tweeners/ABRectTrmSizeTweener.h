#pragma once

#include "engine/ui/UiRect.h"
#include "game/ui/tweeners/ABProgressTweener.h"

// Resizes a UI rectangle (its size delta) between _aSize and _bSize; _loops turns it back and
// forth; keeps IsRunning.
class ABRectTrmSizeTweener : public ABProgressTweener {
 public:
  engine::Weak<engine::UiRect> _rect;
  glm::vec2 _aSize{0.f};
  glm::vec2 _bSize{100.f};

  ABRectTrmSizeTweener() : ABProgressTweener({.running = true}) {}

 protected:
  void Apply(float progress) override;
};
