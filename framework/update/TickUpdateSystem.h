#pragma once

#include "engine/core/Routine.h"
#include "framework/update/ITickUpdatable.h"
#include "framework/update/UpdateList.h"

// Calls registered objects at their own, lower rate instead of every frame. Each new wait is
// the object's UpdateTickRate plus a random offset in [DistributionMinRange,
// DistributionMaxRange], so many objects of one rate do not all tick in the same frame. Runs
// on unscaled frame time (UpdateSystem::TimeScale does not apply); at most one tick per object
// per frame. Starts, stops and failures follow the UpdateSystem's rules. Main thread only.
class TickUpdateSystem {
 public:
  TickUpdateSystem() = delete;

  static constexpr float DistributionMinRange = -0.02f;  // seconds
  static constexpr float DistributionMaxRange = 0.02f;   // seconds

  static void StartTickUpdate(ITickUpdatable& updatable);
  static void StopTickUpdate(ITickUpdatable& updatable);

 private:
  friend void InstallUpdateSystems();
  friend class ITickUpdatable;

  struct State;
  static State& GetState();  // created on first use, never freed

  // Starts the pass as a frame-phase micro-routine, once per host run.
  static void Init();
  static engine::Routine DoUpdate();
};
