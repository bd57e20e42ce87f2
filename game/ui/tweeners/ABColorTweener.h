#pragma once

#include "engine/ui/Graphic.h"
#include "game/ui/tweeners/ABProgressTweener.h"

// Blends a UI graphic's colour between _aColor and _bColor.
class ABColorTweener : public ABProgressTweener {
 public:
  engine::Weak<engine::Graphic> _graphic;
  glm::vec4 _aColor{1.f, 1.f, 1.f, 0.f};
  glm::vec4 _bColor{1.f};

  ABColorTweener() : ABProgressTweener({}) {}

 protected:
  void Apply(float progress) override;
};
