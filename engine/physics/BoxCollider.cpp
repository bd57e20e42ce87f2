/*
 * Supplies the box shape for a collider: its size check and its scaled geometry.
 */
#include "engine/physics/BoxCollider.h"

#include <string>

#include "engine/physics/PhysicsError.h"

namespace engine {

BoxCollider::BoxCollider(const BoxColliderSettings& settings)
    : Collider(settings.isTrigger, settings.center), _size(settings.size) {}

void BoxCollider::ValidateSize() const {
  // Written as a negated test so that NaN on any axis is rejected too.
  if (!(_size.x > 0.f && _size.y > 0.f && _size.z > 0.f))
    physics::ThrowBadInput(*this, "size must be positive on every axis, got (" +
                                      std::to_string(_size.x) + ", " + std::to_string(_size.y) +
                                      ", " + std::to_string(_size.z) + ")");
}

physics::ShapeGeometry BoxCollider::Geometry(glm::vec3 scale) const {
  // Halves the scaled size: size 2 at scale 3 gives a half extent of 3.
  return {.kind = physics::ShapeGeometry::Kind::Box, .halfExtents = _size * scale * 0.5f};
}

}  // namespace engine
