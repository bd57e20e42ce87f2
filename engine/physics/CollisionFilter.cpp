/*
 * Decides which pairs may meet: the layer masks must agree both ways, then the role flags of the
 * two objects are combined and tested.
 */
#include "engine/physics/CollisionFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine::physics {

bool CollisionFilter::RolesMeet(const btCollisionObject& a, const btCollisionObject& b) {
  const int bodyA = a.getUserIndex3();
  // Index 0 means no body, so two static colliders don't count as parts of one.
  if (bodyA != 0 && bodyA == b.getUserIndex3()) return false;
  const int roles = a.getUserIndex2() | b.getUserIndex2();
  // A static trigger (1) and a kinematic body (2) combine to 3 and meet.
  if (roles & kFlagTrigger) return (roles & kFlagOnBody) != 0;
  return (roles & kFlagDynamic) != 0;
}

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
      !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
    return false;
  return RolesMeet(*static_cast<const btCollisionObject*>(a->m_clientObject),
                   *static_cast<const btCollisionObject*>(b->m_clientObject));
}

}  // namespace engine::physics
