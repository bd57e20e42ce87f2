#pragma once

#include <glm/glm.hpp>

namespace engine {

// A half-line in world space: the pointer's line of sight, a physics cast.
struct Ray {
  glm::vec3 origin{0.f};
  glm::vec3 direction{0.f, 0.f, 1.f};  // unit length

  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
