/*
 * Compares the trigger pairs touching now with those of the previous collection, and tells
 * listeners on both sides what began or ended. Collect fills _current from Bullet's contact
 * manifolds, walks it against _overlaps to produce _events, and then makes it the new _overlaps.
 * Dispatch has to run before the next Collect, which discards undelivered events. Pairs are
 * ordered by object id, so the order of calls does not depend on the order of Bullet's manifolds.
 */
#include "engine/physics/TriggerTracker.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <tuple>

#include "engine/core/HookGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {
namespace {

auto Key(ObjectId id) { return std::tuple(id.index, id.generation); }

bool Less(ObjectId x, ObjectId y) { return Key(x) < Key(y); }

auto PairKey(const Weak<Collider>& a, const Weak<Collider>& b) {
  return std::tuple(a.Id().index, a.Id().generation, b.Id().index, b.Id().generation);
}

}  // namespace

void TriggerTracker::Collect(btDispatcher& dispatcher) {
  _current.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
    const btCollisionObject& body0 = *manifold.getBody0();
    const btCollisionObject& body1 = *manifold.getBody1();
    if (!((body0.getUserIndex2() | body1.getUserIndex2()) & kFlagTrigger)) continue;
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      if (point.getDistance() > 0.f) continue;  // near, not touching
      // The point's indices name the touching child when a body has a compound shape.
      Collider* c0 = PhysicsWorld::ColliderOf(body0, point.m_index0);
      Collider* c1 = PhysicsWorld::ColliderOf(body1, point.m_index1);
      if (!c0 || !c1 || !(c0->IsTrigger() || c1->IsTrigger())) continue;
      // The lower id goes first, so that contacts reported as (7, 3) and (3, 7) both become (3, 7)
      // and match.
      if (Less(c1->Id(), c0->Id())) std::swap(c0, c1);
      _current.push_back({c0, c1});
    }
  }
  const auto byKey = [](const Pair& x, const Pair& y) {
    return PairKey(x.a, x.b) < PairKey(y.a, y.b);
  };
  std::sort(_current.begin(), _current.end(), byKey);
  // A pair may touch at several points but must count once. unique only removes neighbours, so it
  // depends on the sort above.
  _current.erase(std::unique(_current.begin(), _current.end(),
                             [](const Pair& x, const Pair& y) { return x.a == y.a && x.b == y.b; }),
                 _current.end());

  // Both lists are sorted: one walk finds what began and what ended.
  _events.clear();
  std::size_t i = 0, j = 0;
  // With _overlaps {A, C} and _current {B, C}, A comes first and ends, B begins, and C is in both
  // lists, so both indices advance without an event.
  while (i < _overlaps.size() || j < _current.size()) {
    if (j == _current.size() || (i < _overlaps.size() && byKey(_overlaps[i], _current[j]))) {
      _events.push_back({_overlaps[i++], false});
    } else if (i == _overlaps.size() || byKey(_current[j], _overlaps[i])) {
      _events.push_back({_current[j++], true});
    } else {
      ++i;
      ++j;
    }
  }
  // Swapping keeps both buffers' capacity; the old pairs left in _current are cleared by the next
  // Collect.
  std::swap(_overlaps, _current);
}

void TriggerTracker::Dispatch() {
  // Listeners may disable colliders (which calls Forget) or deactivate objects: an event
  // whose collider left the world before its turn is dropped. Once begun, both sides hear it.
  for (std::size_t e = 0; e < _events.size(); ++e) {
    // A copy, so that the event stays valid for both deliveries even if a listener's call leads to
    // Clear.
    const Event event = _events[e];
    Collider* a = event.pair.a.Get();
    Collider* b = event.pair.b.Get();
    if (!a || !b || !a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) continue;
    DeliverAround(*a, *b, event.enter);
    DeliverAround(*b, *a, event.enter);
  }
  _events.clear();
}

void TriggerTracker::DeliverAround(Collider& self, Collider& other, bool enter) {
  Deliver(self.sceneObject(), other, enter);
  Rigidbody* body = self.AttachedRigidbody();
  // A collider on a child object also reports to its body's object. When both are the same object,
  // a second delivery would call its listeners twice.
  if (body && &body->sceneObject() != &self.sceneObject())
    Deliver(body->sceneObject(), other, enter);
}

void TriggerTracker::Deliver(SceneObject& object, Collider& other, bool enter) {
  // By index: a listener may add components to the object while we walk it.
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    auto* listener = dynamic_cast<ITriggerListener*>(&component);
    // Tested just before each call, because an earlier listener may have disabled this component.
    if (!listener || !component.IsActiveAndEnabled()) continue;
    if (enter) {
      engine::detail::GuardedHook(component, "OnTriggerEnter",
                                  [&] { listener->OnTriggerEnter(other); });
    } else {
      engine::detail::GuardedHook(component, "OnTriggerExit",
                                  [&] { listener->OnTriggerExit(other); });
    }
  }
}

// Without this the next Collect would miss the pair and report an exit. Events already collected
// are left to the checks in Dispatch.
void TriggerTracker::Forget(const Collider& collider) {
  const ObjectId id = collider.Id();
  std::erase_if(_overlaps, [id](const Pair& p) { return p.a.Id() == id || p.b.Id() == id; });
}

void TriggerTracker::Clear() {
  _overlaps.clear();
  _current.clear();
  _events.clear();
}

}  // namespace engine::physics
