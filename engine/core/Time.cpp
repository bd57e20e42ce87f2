/*
 * Advances the frame clocks and zeroes all of them; physics time moves separately, through
 * AdvancePhysicsStep.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::BeginFrame(float deltaTime, double realTime) {
  s_deltaTime = deltaTime;
  s_gameTime += deltaTime;
  s_realTime = realTime;
  ++s_frameCount;
}

void Time::Reset() {
  s_deltaTime = 0.f;
  s_gameTime = 0.f;
  s_fixedTime = 0.f;
  s_realTime = 0.0;
  s_frameCount = 0;
}

}  // namespace engine
