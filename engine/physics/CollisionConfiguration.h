#pragma once

#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include "engine/physics/CompoundPairAlgorithm.h"
#include "engine/physics/CompoundPairStore.h"

namespace engine::physics {

// Bullet's default collision setup with our compound pair algorithm for the contacts of the
// step (closest-point queries keep Bullet's, and the engine makes none), the algorithm pool's
// element sized to fit it. Pairs keep to Bullet's pools (4,096 algorithms and manifolds; a
// populated stage has about a hundred pairs), so a steady step allocates nothing.
// Dispatchers built from it must not outlive it.
class CollisionConfiguration final : public btDefaultCollisionConfiguration {
 public:
  CollisionConfiguration();

  btCollisionAlgorithmCreateFunc* getCollisionAlgorithmCreateFunc(int proxyType0,
                                                                  int proxyType1) override;

 private:
  CompoundPairStore _store;
  CompoundPairAlgorithm::CreateFunc _compound{_store, false};
  CompoundPairAlgorithm::CreateFunc _swappedCompound{_store, true};
};

}  // namespace engine::physics
