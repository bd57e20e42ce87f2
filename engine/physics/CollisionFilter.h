#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

class btCollisionObject;

namespace engine::physics {

// What a Bullet object stands for, kept in its user fields:
//   user pointer: the Collider (kKindCollider) or the Rigidbody (kKindBody);
//   user index: the kind; user index 2: role flags; user index 3: the object-id index of the
//   rigid body it belongs to or rides on, 0 for none.
inline constexpr int kKindCollider = 1;
inline constexpr int kKindBody = 2;
inline constexpr int kFlagTrigger = 1;
inline constexpr int kFlagOnBody = 2;   // a rigid body, or a collider riding on one
inline constexpr int kFlagDynamic = 4;  // a dynamic rigid body

// Which pairs are worth a narrow-phase test: the layer matrix (proxy group and mask) and the
// roles. A trigger meets anything when either side belongs to a rigid body; solid colliders
// meet when either side is dynamic; a body's own parts and riders never meet each other.
class CollisionFilter final : public btOverlapFilterCallback {
 public:
  static bool RolesMeet(const btCollisionObject& a, const btCollisionObject& b);
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

}  // namespace engine::physics
