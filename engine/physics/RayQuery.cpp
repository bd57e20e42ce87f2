/*
 * Turns a ray into a Bullet segment, tests it against a collision world and converts accepted hits
 * into RaycastHit values. The constructor fixes the segment and Run starts the test; Bullet then
 * calls needsCollision to sort out bodies and addSingleResult for hits on those that pass.
 * Accepted hits go to the derived Keep, whose returned fraction limits the rest of the search.
 */
#include "engine/physics/RayQuery.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

RayQuery::RayQuery(const Ray& ray, float maxDistance, std::uint32_t mask, bool hitTriggers)
    : _mask(mask), _hitTriggers(hitTriggers) {
  _length = std::isfinite(maxDistance) ? std::min(maxDistance, Physics::kMaxRayDistance)
                                       : Physics::kMaxRayDistance;
  const float dirLength = glm::length(ray.direction);
  // The negated tests catch NaN as well. A _length of 0 marks the ray as empty, which avoids the
  // division below and makes Run return false.
  if (!(dirLength > 0.f) || !(_length > 0.f)) _length = 0.f;
  const glm::vec3 direction = _length > 0.f ? ray.direction / dirLength : glm::vec3(0.f);
  _from = ToBt(ray.origin);
  _to = ToBt(ray.origin + direction * _length);
}

bool RayQuery::Run(btCollisionWorld& world) {
  if (_length <= 0.f) return false;
  world.rayTest(_from, _to, *this);
  return true;
}

bool RayQuery::needsCollision(btBroadphaseProxy* proxy) const {
  const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
  if (!_hitTriggers && (object.getUserIndex2() & kFlagTrigger)) return false;
  return (PhysicsWorld::CastLayers(object) & _mask) != 0;
}

btScalar RayQuery::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) {
  const btCollisionObject& object = *result.m_collisionObject;
  // For a compound shape Bullet puts the child's index in m_triangleIndex.
  const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
  Collider* collider = PhysicsWorld::ColliderOf(object, part);
  // A body passes the broadphase on any part's layer, so the part really hit is tested here.
  // Returning the unchanged fraction ignores the hit.
  if (!collider || !((_mask >> collider->Layer()) & 1u)) return m_closestHitFraction;
  const btVector3 normal = normalInWorld
                               ? result.m_hitNormalLocal
                               : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
  RaycastHit hit;
  hit.collider = collider;
  hit.rigidbody = collider->AttachedRigidbody();
  hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &collider->transform();
  hit.point = ToGlm(_from.lerp(_to, result.m_hitFraction));
  hit.normal = glm::normalize(ToGlm(normal));
  // The fraction runs from 0 to 1 along the segment: 0.2 of a _length of 50 is 10 units.
  hit.distance = result.m_hitFraction * _length;
  m_collisionObject = &object;
  m_closestHitFraction = Keep(hit, result.m_hitFraction);
  return m_closestHitFraction;
}

}  // namespace engine::physics
