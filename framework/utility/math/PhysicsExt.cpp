/*
 * Casts a ray from pointA toward pointB, limited to their distance, so the engine's raycast finds
 * and filters the hits.
 */
#include "framework/utility/math/PhysicsExt.h"

#include "engine/physics/Physics.h"

namespace Utility {

int PhysicsExt::LinecastNonAlloc(glm::vec3 pointA, glm::vec3 pointB,
                                 std::span<engine::RaycastHit> raycastHits,
                                 engine::LayerMask layerMask) {
  const glm::vec3 delta = pointB - pointA;
  const float distance = glm::length(delta);
  // A zero length would make the direction below not-a-number.
  if (distance == 0.f) return 0;
  return engine::Physics::RaycastNonAlloc(engine::Ray{pointA, delta / distance}, raycastHits,
                                          distance, layerMask);
}

}  // namespace Utility
