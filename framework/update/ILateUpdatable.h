#pragma once

#include "framework/update/IAnyUpdatable.h"

// Called once per rendered frame, in the late phase, after all frame updates.
// Started and stopped through UpdateSystemExt; it must be stopped no later than OnDisable or
// OnDestroy (destroying it while registered is logged as an error).
class ILateUpdatable : public virtual IAnyUpdatable {
 public:
  ~ILateUpdatable() override;

  // deltaTime: seconds, already multiplied by UpdateSystem::TimeScale().
  virtual void OnSystemLateUpdate(float deltaTime) = 0;
};
