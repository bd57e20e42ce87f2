#include "engine/physics/FilteringDispatcher.h"

#include "engine/physics/CollisionFilter.h"

namespace engine::physics {

bool FilteringDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  if (!CollisionFilter::RolesMeet(*a, *b)) return false;
  if (!a->checkCollideWith(b) || !b->checkCollideWith(a)) return false;
  // Sleeping solid pairs keep their contacts without a test; overlaps are always watched.
  const bool trigger = ((a->getUserIndex2() | b->getUserIndex2()) & kFlagTrigger) != 0;
  return trigger || a->isActive() || b->isActive();
}

}  // namespace engine::physics
