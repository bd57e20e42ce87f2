/*
 * Suspends for game time, then runs callbacks that are held by value, so they live on in the
 * coroutine after the caller has returned.
 */
#include "framework/utility/screen/RoutineUtils.h"

namespace Utility {

engine::Routine RoutineUtils::StartWaiting(float time, std::function<void()> doneCallback,
                                           float increment,
                                           std::function<void(float)> incrementCallback,
                                           bool countUp) {
  float elapsed = 0.f;
  float remaining = time;
  // `increment` must be above 0 for this to end. Time 1 with increment 0.4 takes three steps: up
  // reports 0.4, 0.8, 1.2; down 0.6, 0.2, -0.2.
  while (remaining > 0.f) {
    co_await engine::Seconds{increment};
    elapsed += increment;
    remaining -= increment;
    incrementCallback(countUp ? elapsed : remaining);
  }
  doneCallback();
}

engine::Routine RoutineUtils::StartWaiting(float time, std::function<void()> doneCallback) {
  co_await engine::Seconds{time};
  doneCallback();
}

}  // namespace Utility
