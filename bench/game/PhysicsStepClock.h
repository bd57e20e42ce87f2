#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/Subscription.h"

namespace gamebench {

// Times the physics steps of the frames that run: from just before the simulation slot's
// first hook (the world's step) to just after the trigger calls. Hooks of a slot run in the
// order they were added, so make the clock before anything makes the physics world (the
// world adds its hooks when first used): once per process, first thing in main.
class PhysicsStepClock {
 public:
  PhysicsStepClock();

  static PhysicsStepClock& Get();  // the one made in main

  std::int64_t Nanoseconds() const { return _nanoseconds; }  // every step timed so far
  std::int64_t Steps() const { return _steps; }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point _stepStart;
  std::int64_t _nanoseconds = 0;
  std::int64_t _steps = 0;
  engine::Subscription _start;
  engine::Subscription _end;
};

}  // namespace gamebench
