/*
 * Checks a capsule's dimensions and turns them, with the object's world scale, into the geometry
 * that the base class asks for.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <string>

#include "engine/physics/PhysicsError.h"

namespace engine {

CapsuleCollider::CapsuleCollider(const CapsuleColliderSettings& settings)
    : Collider(settings.isTrigger, settings.center),
      _radius(settings.radius),
      _height(settings.height),
      _axis(settings.axis) {}

void CapsuleCollider::ValidateSize() const {
  // Negating the whole test also refuses NaN, which fails every comparison.
  if (!(_radius > 0.f && _height > 0.f))
    physics::ThrowBadInput(*this, "radius and height must be positive, got radius " +
                                      std::to_string(_radius) + " and height " +
                                      std::to_string(_height));
}

physics::ShapeGeometry CapsuleCollider::Geometry(glm::vec3 scale) const {
  const int axis = static_cast<int>(_axis);
  // With radius 0.5, height 2, axis Y and scale (1, 3, 2), the radius becomes 1 and the half
  // segment 2 * 3 * 0.5 - 1 = 2.
  const float radius = _radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  return {.kind = physics::ShapeGeometry::Kind::Capsule,
          .radius = radius,
          .halfSegment = std::max(0.f, _height * scale[axis] * 0.5f - radius),
          .axis = axis};
}

}  // namespace engine
