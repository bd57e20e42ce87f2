#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace engine {

// Debug lines in world space, for the level designer's eye: drawn over the scene by the GL
// renderer, kept as plain data headless so tests and traces can read them.
//
// A line with duration 0 is drawn in the frame it was added in (whichever phase added it) and
// is gone in the next; a line with a duration stays until that many seconds of game time have
// passed. Expired lines are dropped in the debug-line expiry slot; the storage is reused, so a
// steady number of lines per frame allocates nothing.
class DebugLines {
 public:
  struct Line {
    glm::vec3 from{0.f};
    glm::vec3 to{0.f};
    glm::vec4 color{1.f};
    float expiresAt = 0.f;  // game time, seconds
    int frame = 0;          // frame it was drawn in
  };

  static void DrawLine(glm::vec3 from, glm::vec3 to, glm::vec4 color = glm::vec4(1.f),
                       float durationSeconds = 0.f);
  static void DrawRay(glm::vec3 start, glm::vec3 direction, glm::vec4 color = glm::vec4(1.f),
                      float durationSeconds = 0.f) {
    DrawLine(start, start + direction, color, durationSeconds);
  }

  static const std::vector<Line>& Lines();
  static void Clear();
};

}  // namespace engine
