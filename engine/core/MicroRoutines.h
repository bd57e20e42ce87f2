#pragma once

#include "engine/core/Routine.h"

namespace engine {

enum class MicroPhase {
  Frame,        // start of the frame phase, before the engine's per-component work
  PhysicsStep,  // each physics step, before the simulation
  Late,         // start of the late phase
};

// Main-thread micro-routines: engine-wide routines owned by no component (the update
// systems' passes run here). A micro-routine first runs at its phase's next run after it was
// started, and every co_await, of whatever kind, resumes it at the phase's following run.
// A failure ends it with an error line.
class MicroRoutines {
 public:
  static RoutineHandle Start(MicroPhase phase, Routine routine);
  static void Stop(RoutineHandle handle);
  static bool IsRunning(RoutineHandle handle);
  static void Run(MicroPhase phase);  // frame loop only
  static void Reset();                // ends all
};

}  // namespace engine
