#pragma once

#include "engine/ui/Graphic.h"
#include "game/ui/tweeners/ABProgressTweener.h"

// Blends a UI graphic's colour between _aColor and _bColor.
class ABColorTweener : public ABProgressTweener {
 public:
  struct Wiring {
    engine::Graphic* graphic = nullptr;
    glm::vec4 aColor{1.f, 1.f, 1.f, 0.f};
    glm::vec4 bColor{1.f};
    Timing timing;
  };

  explicit ABColorTweener(const Wiring& wiring)
      : ABProgressTweener({}, wiring.timing),
        _graphic(wiring.graphic),
        _aColor(wiring.aColor),
        _bColor(wiring.bColor) {}

 protected:
  void Awake() override;  // refuses a missing reference at creation
  void Apply(float progress) override;

 private:
  engine::Weak<engine::Graphic> _graphic;
  glm::vec4 _aColor;
  glm::vec4 _bColor;
};
