/*
 * Creates the Bullet shape for a box, sphere or capsule, and works out closest points and volumes
 * from the same dimensions. Spheres and capsules share one path after the box case: a sphere is a
 * capsule whose segment has no length. Volume relies on this, so halfSegment must stay 0 for a
 * sphere.
 */
#include "engine/physics/ShapeGeometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "engine/physics/BulletMath.h"

namespace engine::physics {

std::unique_ptr<btCollisionShape> ShapeGeometry::CreateShape() const {
  switch (kind) {
    case Kind::Box: {
      auto box = std::make_unique<btBoxShape>(ToBt(halfExtents));
      // Bullet keeps the margin inside the box; a thin box needs a thinner one.
      box->setMargin(
          std::min(0.04f, 0.5f * std::min({halfExtents.x, halfExtents.y, halfExtents.z})));
      return box;
    }
    case Kind::Sphere:
      return std::make_unique<btSphereShape>(radius);
    case Kind::Capsule:
      break;
  }
  // Bullet's capsule height is the distance between the caps' centres, without the caps
  // themselves.
  const float segment = halfSegment * 2.f;
  if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, segment);
  if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, segment);
  return std::make_unique<btCapsuleShape>(radius, segment);
}

glm::vec3 ShapeGeometry::ClosestPoint(glm::vec3 point) const {
  if (kind == Kind::Box) return glm::clamp(point, -halfExtents, halfExtents);
  glm::vec3 core(0.f);  // nearest point of the sphere's centre or the capsule's segment
  if (kind == Kind::Capsule) core[axis] = std::clamp(point[axis], -halfSegment, halfSegment);
  const glm::vec3 out = point - core;
  const float d = glm::length(out);
  // Outside, the offset is shortened to the radius: at d = 4 and radius 1 it is scaled by 0.25. A
  // point on the core has d = 0 and is returned as is, so nothing is divided by zero.
  return d <= radius ? point : core + out * (radius / d);
}

float ShapeGeometry::Volume() const {
  if (kind == Kind::Box) return 8.f * halfExtents.x * halfExtents.y * halfExtents.z;
  const float r2 = radius * radius;
  // A cylinder of height 2 * halfSegment plus the two caps, which together make one full sphere.
  return glm::pi<float>() * r2 * (2.f * halfSegment + 4.f / 3.f * radius);
}

}  // namespace engine::physics
