#pragma once

#include "engine/ui/UiRect.h"
#include "game/ui/tweeners/ABProgressTweener.h"

// Moves a UI rectangle's corner offsets between the A and the B pair.
class ABOffsetTweener : public ABProgressTweener {
 public:
  engine::Weak<engine::UiRect> _rect;
  glm::vec2 _aOffsetMin{0.f};
  glm::vec2 _aOffsetMax{0.f};
  glm::vec2 _bOffsetMin{0.f};
  glm::vec2 _bOffsetMax{0.f};

  ABOffsetTweener() : ABProgressTweener({}) {}

 protected:
  void Apply(float progress) override;
};
