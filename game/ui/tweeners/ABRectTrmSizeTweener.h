#pragma once

#include "engine/ui/UiRect.h"
#include "game/ui/tweeners/ABProgressTweener.h"

// Resizes a UI rectangle (its size delta) between _aSize and _bSize; loops turn it back and
// forth; keeps IsRunning.
class ABRectTrmSizeTweener : public ABProgressTweener {
 public:
  struct Wiring {
    engine::UiRect* rect = nullptr;
    glm::vec2 aSize{0.f};
    glm::vec2 bSize{100.f};
    Timing timing;
  };

  explicit ABRectTrmSizeTweener(const Wiring& wiring)
      : ABProgressTweener({.running = true}, wiring.timing),
        _rect(wiring.rect),
        _aSize(wiring.aSize),
        _bSize(wiring.bSize) {}

 protected:
  void Awake() override;  // refuses a missing reference at creation
  void Apply(float progress) override;

 private:
  engine::Weak<engine::UiRect> _rect;
  glm::vec2 _aSize;
  glm::vec2 _bSize;
};
