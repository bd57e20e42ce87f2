#pragma once

#include <utility>
#include <vector>

#include "engine/ui/Graphic.h"
#include "game/ui/tweeners/ABProgressTweener.h"

// Fades the alpha of a list of sprites (UI graphics) between _aAlpha and _bAlpha; publishes
// OnTween on every animated frame.
class ABAlphaSpriteTweener : public ABProgressTweener {
 public:
  struct Wiring {
    std::vector<engine::Weak<engine::Graphic>> sprites;
    float aAlpha = 0.f;
    float bAlpha = 1.f;
    Timing timing;
  };

  explicit ABAlphaSpriteTweener(Wiring wiring)
      : ABProgressTweener({.tween = true}, wiring.timing),
        _sprites(std::move(wiring.sprites)),
        _aAlpha(wiring.aAlpha),
        _bAlpha(wiring.bAlpha) {}

 protected:
  void Apply(float progress) override;

 private:
  std::vector<engine::Weak<engine::Graphic>> _sprites;
  float _aAlpha;
  float _bAlpha;
};
