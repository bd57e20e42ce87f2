/*
 * Sends each pair with a compound shape to the compound pair algorithm and leaves the others to
 * Bullet's defaults, with pool elements large enough for either.
 */
#include "engine/physics/CollisionConfiguration.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>

namespace engine::physics {
namespace {

btDefaultCollisionConstructionInfo ConstructionInfo() {
  btDefaultCollisionConstructionInfo info;
  // Bullet takes the larger of this and its own algorithms' sizes.
  info.m_customCollisionAlgorithmMaxElementSize = static_cast<int>(sizeof(CompoundPairAlgorithm));
  return info;
}

}  // namespace

CollisionConfiguration::CollisionConfiguration()
    : btDefaultCollisionConfiguration(ConstructionInfo()) {}

btCollisionAlgorithmCreateFunc* CollisionConfiguration::getCollisionAlgorithmCreateFunc(
    int proxyType0, int proxyType1) {
  // Two compounds take this branch: the first is split into children, and each child then meets
  // the second as a whole.
  if (btBroadphaseProxy::isCompound(proxyType0)) return &_compound;
  if (btBroadphaseProxy::isCompound(proxyType1)) return &_swappedCompound;
  return btDefaultCollisionConfiguration::getCollisionAlgorithmCreateFunc(proxyType0, proxyType1);
}

}  // namespace engine::physics
