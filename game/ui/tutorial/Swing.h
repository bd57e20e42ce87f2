#pragma once

#include <cmath>
#include <glm/glm.hpp>

// The steering hint's back-and-forth: a ping-pong of engine time x speed over a length of 1, so the
// pointer crosses from one end to the other in 1 / speed seconds. The phase follows the engine
// clock, not the moment a hint started.
inline float SwingPhase(float engineTime, float speed) {
  return 1.f - std::abs(std::fmod(engineTime * speed, 2.f) - 1.f);
}

inline glm::vec3 SwingPosition(glm::vec3 first, glm::vec3 second, float engineTime, float speed) {
  return first + (second - first) * SwingPhase(engineTime, speed);
}
