#pragma once

#include "framework/update/IAnyUpdatable.h"

// Called once per rendered frame, right after every IUpdatable of that frame.
// Started and stopped through UpdateSystemExt; it must be stopped no later than OnDisable or
// OnDestroy (destroying it while registered is logged as an error).
class ISecondUpdatable : public virtual IAnyUpdatable {
 public:
  ~ISecondUpdatable() override;

  // deltaTime: seconds, already multiplied by UpdateSystem::TimeScale().
  virtual void OnSystemSecondUpdate(float deltaTime) = 0;
};
