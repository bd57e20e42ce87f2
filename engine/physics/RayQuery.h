#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <cstdint>

#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine::physics {

// A Bullet ray test filtered by our layer mask and trigger switch; derived queries decide
// which hits to keep. The filter runs on the broadphase first (a body passes when any of its
// parts' layers is in the mask), then per collider.
class RayQuery : public btCollisionWorld::RayResultCallback {
 public:
  RayQuery(const Ray& ray, float maxDistance, std::uint32_t mask, bool hitTriggers);

  // Runs the test; false when the ray is empty (zero length or direction).
  bool Run(btCollisionWorld& world);

  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override;

 protected:
  // A hit that passed the filter; returns the fraction beyond which later hits are useless.
  virtual btScalar Keep(const RaycastHit& hit, btScalar fraction) = 0;
  btScalar FractionOf(float distance) const { return distance / _length; }

 private:
  btVector3 _from, _to;
  float _length;
  std::uint32_t _mask;
  bool _hitTriggers;
};

}  // namespace engine::physics
