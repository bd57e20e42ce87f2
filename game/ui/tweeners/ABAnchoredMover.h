#pragma once

#include "engine/ui/UiRect.h"
#include "game/ui/tweeners/ABProgressTweener.h"

// Moves a UI element's anchored position between _aPosition and _bPosition; keeps IsRunning.
class ABAnchoredMover : public ABProgressTweener {
 public:
  struct Wiring {
    engine::UiRect* rect = nullptr;
    glm::vec2 aPosition{0.f};
    glm::vec2 bPosition{0.f};
    Timing timing;
  };

  explicit ABAnchoredMover(const Wiring& wiring)
      : ABProgressTweener({.running = true}, wiring.timing),
        _rect(wiring.rect),
        _aPosition(wiring.aPosition),
        _bPosition(wiring.bPosition) {}

 protected:
  void Awake() override;  // refuses a missing reference at creation
  void Apply(float progress) override;

 private:
  engine::Weak<engine::UiRect> _rect;
  glm::vec2 _aPosition;
  glm::vec2 _bPosition;
};
