#pragma once

#include <glm/glm.hpp>

// The look of a ribbon left behind a moving object: its colour at the newest point (it fades
// out towards the oldest), its width there (it narrows to nothing) and how long a point lives.
struct TrailLookDef {
  glm::vec4 color{1.f};
  float width = 0.4f;  // world units
  float time = 0.4f;   // seconds
};
