#pragma once

#include "engine/core/SceneObject.h"
#include "game/ui/tweeners/ABProgressTweener.h"

// Scales a target's local scale between _aScale and _bScale; a loop count or, with _loops -1,
// an endless pulse; keeps IsRunning.
class ABScaler : public ABProgressTweener {
 public:
  engine::Weak<engine::SceneObject> _target;
  glm::vec3 _aScale{0.f};
  glm::vec3 _bScale{1.f};

  ABScaler() : ABProgressTweener({.running = true}) {}

 protected:
  void Apply(float progress) override;
};
