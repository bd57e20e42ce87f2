#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace engine::physics {

// Bullet's dispatcher with our roles: a trigger on a static object still meets the kinematic
// bodies that enter it (Bullet alone skips static-kinematic pairs).
class FilteringDispatcher final : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
};

}  // namespace engine::physics
