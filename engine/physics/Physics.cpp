/*
 * Answers ray casts and passes settings on to the one PhysicsWorld. A cast builds a query object
 * on the stack with the trigger setting as it is now and runs it on the Bullet world. The query's
 * Keep then takes each hit handed to it and returns the fraction of the ray within which further
 * hits still matter. The three queries differ only in what they store and how far they let the ray
 * shrink.
 */
#include "engine/physics/Physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayQuery.h"

namespace engine {

using physics::PhysicsWorld;

namespace {

class NearestQuery final : public physics::RayQuery {
 public:
  using RayQuery::RayQuery;
  bool found = false;
  RaycastHit hit;

 protected:
  btScalar Keep(const RaycastHit& h, btScalar fraction) override {
    found = true;
    hit = h;
    return fraction;  // only nearer hits matter now
  }
};

class AllQuery final : public physics::RayQuery {
 public:
  using RayQuery::RayQuery;
  std::vector<RaycastHit> hits;

 protected:
  btScalar Keep(const RaycastHit& h, btScalar) override {
    hits.push_back(h);
    // The ray stays at full length, so hits farther than this one are still reported.
    return 1.f;
  }
};

// Keeps the nearest hits in the caller's buffer, sorted as they come.
class BufferQuery final : public physics::RayQuery {
 public:
  BufferQuery(const Ray& ray, float maxDistance, std::uint32_t mask, bool hitTriggers,
              std::span<RaycastHit> buffer)
      : RayQuery(ray, maxDistance, mask, hitTriggers), _buffer(buffer) {}
  int count = 0;

 protected:
  btScalar Keep(const RaycastHit& h, btScalar fraction) override {
    const int capacity = static_cast<int>(_buffer.size());
    // With room for 2 and hits at 3 and 7 kept, a hit at 5 takes slot 1, overwrites the 7, and the
    // ray is cut to 5. A hit at 7 or beyond is dropped here.
    if (count == capacity && h.distance >= _buffer[count - 1].distance) return fraction;
    int slot = count < capacity ? count++ : count - 1;
    for (; slot > 0 && _buffer[slot - 1].distance > h.distance; --slot)
      _buffer[slot] = _buffer[slot - 1];
    _buffer[slot] = h;
    // Once full, nothing beyond the farthest kept hit can get in.
    return count == capacity ? FractionOf(_buffer[count - 1].distance) : btScalar(1.f);
  }

 private:
  std::span<RaycastHit> _buffer;
};

void CheckLayer(int layer) {
  if (layer < 0 || layer > 31)
    throw std::invalid_argument("Physics:: layer " + std::to_string(layer) + " is outside 0 to 31");
}

}  // namespace

glm::vec3 Physics::Gravity() { return PhysicsWorld::Get().Gravity(); }
void Physics::SetGravity(glm::vec3 gravity) { PhysicsWorld::Get().SetGravity(gravity); }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask) {
  PhysicsWorld& world = PhysicsWorld::Get();
  NearestQuery query(ray, maxDistance, mask.bits, world.QueriesHitTriggers());
  // The caller's hit is written only on success; after a miss it keeps its old contents.
  if (!query.Run(world.Bullet()) || !query.found) return false;
  hit = query.hit;
  return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
  PhysicsWorld& world = PhysicsWorld::Get();
  AllQuery query(ray, maxDistance, mask.bits, world.QueriesHitTriggers());
  query.Run(world.Bullet());
  // Bullet reports hits in the order it walks its tree, not by distance.
  std::sort(query.hits.begin(), query.hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  // A member of a local is not moved on return by itself, so without std::move the whole vector
  // would be copied.
  return std::move(query.hits);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                             LayerMask mask) {
  // BufferQuery needs at least one slot: with none, its full-buffer test would read the element
  // before the first.
  if (results.empty()) return 0;
  PhysicsWorld& world = PhysicsWorld::Get();
  BufferQuery query(ray, maxDistance, mask.bits, world.QueriesHitTriggers(), results);
  query.Run(world.Bullet());
  return query.count;
}

bool Physics::QueriesHitTriggers() { return PhysicsWorld::Get().QueriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Get().SetQueriesHitTriggers(hit); }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  // The world checks layers only with an assert, which release builds may drop, and a shift by 32
  // or more is undefined.
  CheckLayer(layerA);
  CheckLayer(layerB);
  PhysicsWorld::Get().SetLayersCollide(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  CheckLayer(layerA);
  CheckLayer(layerB);
  return !PhysicsWorld::Get().LayersCollide(layerA, layerB);
}

void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

}  // namespace engine
