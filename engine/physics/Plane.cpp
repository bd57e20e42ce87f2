/*
 * Builds a plane from a normal and a point, and intersects rays with it by solving dot(normal,
 * origin + t * direction) + distance = 0 for t.
 */
#include "engine/physics/Plane.h"

#include <cmath>
#include <stdexcept>

namespace engine {

Plane::Plane(glm::vec3 inNormal, glm::vec3 point) {
  const float length = glm::length(inNormal);
  // Negated so that a NaN length is refused too.
  if (!(length > 1e-12f)) throw std::invalid_argument("Plane:: the normal must not be zero");
  normal = inNormal / length;
  distance = -glm::dot(normal, point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
  const float along = glm::dot(ray.direction, normal);
  const float toPlane = -glm::dot(ray.origin, normal) - distance;
  if (std::abs(along) < 1e-7f) {
    enter = 0.f;
    return false;
  }
  enter = toPlane / along;
  return enter > 0.f;
}

}  // namespace engine
