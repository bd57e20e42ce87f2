#pragma once

#include "engine/core/SceneObject.h"
#include "game/ui/tweeners/ABProgressTweener.h"

// Scales a target's local scale between _aScale and _bScale; a loop count or, with loops -1,
// an endless pulse; keeps IsRunning.
class ABScaler : public ABProgressTweener {
 public:
  struct Wiring {
    engine::SceneObject* target = nullptr;
    glm::vec3 aScale{0.f};
    glm::vec3 bScale{1.f};
    Timing timing;
  };

  explicit ABScaler(const Wiring& wiring)
      : ABProgressTweener({.running = true}, wiring.timing),
        _target(wiring.target),
        _aScale(wiring.aScale),
        _bScale(wiring.bScale) {}

 protected:
  void Awake() override;  // refuses a missing reference at creation
  void Apply(float progress) override;

 private:
  engine::Weak<engine::SceneObject> _target;
  glm::vec3 _aScale;
  glm::vec3 _bScale;
};
