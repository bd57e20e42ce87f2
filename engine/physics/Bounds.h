#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box in world space.
struct Bounds {
  glm::vec3 center{0.f};
  glm::vec3 extents{0.f};  // half the size on each axis

  glm::vec3 Min() const { return center - extents; }
  glm::vec3 Max() const { return center + extents; }
  glm::vec3 Size() const { return extents * 2.f; }
  bool Contains(glm::vec3 point) const {
    return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
  }
  // The point of the box nearest to `point`: the point itself when it lies inside.
  glm::vec3 ClosestPoint(glm::vec3 point) const { return glm::clamp(point, Min(), Max()); }
};

}  // namespace engine
