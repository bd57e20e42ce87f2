#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace Utility {

// Routines that call back after a wait, for the caller to start (Component::StartRoutine).
class RoutineUtils {
 public:
  RoutineUtils() = delete;

  // Waits in steps of `increment` seconds of game time; after each step reports the time
  // waited so far (countUp) or the time left (which can overshoot below 0), and once nothing
  // is left calls doneCallback. With `time` <= 0 it calls doneCallback at once, without a tick.
  static engine::Routine StartWaiting(float time, std::function<void()> doneCallback,
                                      float increment, std::function<void(float)> incrementCallback,
                                      bool countUp);

  // Waits `time` seconds of game time once, then calls doneCallback.
  static engine::Routine StartWaiting(float time, std::function<void()> doneCallback);
};

}  // namespace Utility
