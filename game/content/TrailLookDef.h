#pragma once

#include <glm/glm.hpp>

// The look of a ribbon left behind a moving object: its colour and width at the newest point,
// blending to its end colour and width at the oldest, and how long a point lives.
struct TrailLookDef {
  glm::vec4 color{1.f};
  glm::vec4 endColor{1.f, 1.f, 1.f, 0.f};
  float width = 0.4f;    // world units
  float endWidth = 0.f;  // world units
  float time = 0.4f;     // seconds
};
