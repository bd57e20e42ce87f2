#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ray.h"

namespace engine {

// An infinite plane: the points p with dot(normal, p) + distance == 0.
struct Plane {
  glm::vec3 normal{0.f, 1.f, 0.f};  // unit length
  float distance = 0.f;

  Plane() = default;
  // The plane through `point` facing `normal` (normalised here; a zero normal is refused).
  Plane(glm::vec3 normal, glm::vec3 point);

  // Signed: positive on the side the normal faces.
  float GetDistanceToPoint(glm::vec3 point) const { return glm::dot(normal, point) + distance; }

  // Where the ray's line meets the plane, as a distance along the ray. True when it meets it
  // ahead of the origin; false when it meets it behind (enter then negative) or runs parallel
  // (enter 0).
  bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
