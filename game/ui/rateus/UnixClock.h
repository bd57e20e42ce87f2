#pragma once

#include <cstdint>

// The current UTC time in whole Unix seconds, as the rate-us rules read it: an epoch taken once
// per run plus the engine's real time since start-up. The real time is virtual on the headless
// host, so a run with a fixed epoch is the same on every machine. Main thread only.
class UnixClock {
 public:
  static std::int64_t Now();
  // The Unix time at start-up. Unset, it is read from the system clock at the first Now().
  static void SetEpoch(std::int64_t seconds);
  static void Reset();  // back to unset
};
