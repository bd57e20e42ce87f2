#pragma once

#include "engine/ui/UiRect.h"
#include "game/ui/tweeners/ABProgressTweener.h"

// Moves a UI rectangle's corner offsets between the A and the B pair.
class ABOffsetTweener : public ABProgressTweener {
 public:
  struct Wiring {
    engine::UiRect* rect = nullptr;
    glm::vec2 aOffsetMin{0.f};
    glm::vec2 aOffsetMax{0.f};
    glm::vec2 bOffsetMin{0.f};
    glm::vec2 bOffsetMax{0.f};
    Timing timing;
  };

  explicit ABOffsetTweener(const Wiring& wiring)
      : ABProgressTweener({}, wiring.timing),
        _rect(wiring.rect),
        _aOffsetMin(wiring.aOffsetMin),
        _aOffsetMax(wiring.aOffsetMax),
        _bOffsetMin(wiring.bOffsetMin),
        _bOffsetMax(wiring.bOffsetMax) {}

 protected:
  void Awake() override;  // refuses a missing reference at creation
  void Apply(float progress) override;

 private:
  engine::Weak<engine::UiRect> _rect;
  glm::vec2 _aOffsetMin;
  glm::vec2 _aOffsetMax;
  glm::vec2 _bOffsetMin;
  glm::vec2 _bOffsetMax;
};
