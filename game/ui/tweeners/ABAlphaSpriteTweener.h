#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "game/ui/tweeners/ABProgressTweener.h"

// Fades the alpha of a list of sprites (UI graphics) between _aAlpha and _bAlpha; publishes
// OnTween on every animated frame.
class ABAlphaSpriteTweener : public ABProgressTweener {
 public:
  std::vector<engine::Weak<engine::Graphic>> _sprites;
  float _aAlpha = 0.f;
  float _bAlpha = 1.f;

  ABAlphaSpriteTweener() : ABProgressTweener({.tween = true}) {}

 protected:
  void Apply(float progress) override;
};
