/*
 * Gives a collider its sphere: a check of the radius, and a geometry that stays a sphere under
 * uneven scale.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <string>

#include "engine/physics/PhysicsError.h"

namespace engine {

SphereCollider::SphereCollider(const SphereColliderSettings& settings)
    : Collider(settings.isTrigger, settings.center), _radius(settings.radius) {}

void SphereCollider::ValidateSize() const {
  // Negated so that NaN is refused too.
  if (!(_radius > 0.f))
    physics::ThrowBadInput(*this, "radius must be positive, got " + std::to_string(_radius));
}

physics::ShapeGeometry SphereCollider::Geometry(glm::vec3 scale) const {
  // A radius of 0.5 under scale (1, 3, 2) becomes 1.5.
  return {.kind = physics::ShapeGeometry::Kind::Sphere,
          .radius = _radius * std::max({scale.x, scale.y, scale.z})};
}

}  // namespace engine
