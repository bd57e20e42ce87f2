#pragma once

#include "framework/update/IAnyUpdatable.h"

// Called once per rendered frame, in the frame phase.
// Started and stopped through UpdateSystemExt; it must be stopped no later than OnDisable or
// OnDestroy (destroying it while registered is logged as an error).
class IUpdatable : public virtual IAnyUpdatable {
 public:
  ~IUpdatable() override;

  // deltaTime: seconds, already multiplied by UpdateSystem::TimeScale().
  virtual void OnSystemUpdate(float deltaTime) = 0;
};
