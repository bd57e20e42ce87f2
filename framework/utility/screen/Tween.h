#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subject.h"

namespace Utility {

class Tween {
 public:
  Tween() = delete;

  // Starts on `behaviour` a routine that publishes the linear progress (game time since the
  // start / duration) on percentageSignal every frame, beginning with 0 as it starts; after the
  // frame whose progress reached 1 (that value may exceed 1) it publishes exactly 1 and ends.
  // A duration of 0 or less publishes 1, then 1 again next frame. The routine stops with
  // `behaviour`; the signal must outlive it.
  static engine::RoutineHandle TweenPercentage(engine::Component& behaviour, float duration,
                                               engine::Subject<float>& percentageSignal);
};

}  // namespace Utility
