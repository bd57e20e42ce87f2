#pragma once

#include "framework/update/IAnyUpdatable.h"

// Called once per physics step (Time::kFixedDeltaTime of game time each).
// Started and stopped through UpdateSystemExt; it must be stopped no later than OnDisable or
// OnDestroy (destroying it while registered is logged as an error).
class IFixedUpdatable : public virtual IAnyUpdatable {
 public:
  ~IFixedUpdatable() override;

  // deltaTime: seconds, already multiplied by UpdateSystem::TimeScale().
  virtual void OnSystemFixedUpdate(float deltaTime) = 0;
};
