#pragma once

#include <glm/glm.hpp>
#include <vector>

// The look of one particle effect (a flash, a burst, a stream of sparks): which colours its
// particles take, how big, fast and long-lived they are, and how many there are — per burst
// for an effect that plays once, per second for one that streams. World units, seconds.
struct EffectLookDef {
  std::vector<glm::vec4> colors{glm::vec4(1.f)};  // each particle takes one at random
  int count = 24;
  float size = 0.15f;
  float speed = 3.f;
  float lifetime = 0.6f;
};
