#pragma once

#include <glm/glm.hpp>
#include <memory>

class btCollisionShape;

namespace engine::physics {

// A collider's volume in world units, in its own frame (centred on the collider's centre,
// turned with its object): what Bullet is given and what closest-point queries measure.
struct ShapeGeometry {
  enum class Kind { Box, Sphere, Capsule };

  Kind kind = Kind::Box;
  glm::vec3 halfExtents{0.f};  // box
  float radius = 0.f;          // sphere and capsule
  float halfSegment = 0.f;     // capsule: half the distance between the caps' centres
  int axis = 1;                // capsule: 0 x, 1 y, 2 z

  std::unique_ptr<btCollisionShape> CreateShape() const;
  glm::vec3 ClosestPoint(glm::vec3 point) const;  // `point` itself when inside
  float Volume() const;
};

}  // namespace engine::physics
