#pragma once

#include "framework/update/IAnyUpdatable.h"

// Called at its own, lower rate by the TickUpdateSystem, on unscaled frame time. The object
// keeps its own countdown; the system only reads and writes it. Started and stopped through
// UpdateSystemExt; it must be stopped no later than OnDisable or OnDestroy (destroying it
// while registered is logged as an error).
class ITickUpdatable : public virtual IAnyUpdatable {
 public:
  ~ITickUpdatable() override;

  virtual float TimeBeforeTickUpdate() const = 0;  // seconds left until the next tick
  virtual void SetTimeBeforeTickUpdate(float seconds) = 0;
  virtual float UpdateTickRate() const = 0;  // seconds between two ticks
  // dt: the frame's unscaled delta time in seconds, not the time since the previous tick.
  virtual void OnSystemTickUpdate(float dt) = 0;
};
