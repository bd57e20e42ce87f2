/*
 * Publishes progress from a coroutine run by the given component, holding the signal by reference
 * across its waits.
 */
#include "framework/utility/screen/Tween.h"

#include "engine/core/Time.h"

namespace Utility {
namespace {

engine::Routine PublishPercentage(float duration, engine::Subject<float>& percentageSignal) {
  const float start = engine::Time::GameTime();
  for (;;) {
    // A zero duration would publish 0/0; it counts as done at once.
    const float p = duration > 0.f ? (engine::Time::GameTime() - start) / duration : 1.f;
    percentageSignal.OnNext(p);
    co_await engine::NextFrame{};
    // Tested after the wait, so p is still the value published a frame ago: 1.02 in one frame is
    // followed by exactly 1 in the next.
    if (p >= 1.f) break;
  }
  percentageSignal.OnNext(1.f);
}

}  // namespace

engine::RoutineHandle Tween::TweenPercentage(engine::Component& behaviour, float duration,
                                             engine::Subject<float>& percentageSignal) {
  return behaviour.StartRoutine(PublishPercentage(duration, percentageSignal));
}

}  // namespace Utility
