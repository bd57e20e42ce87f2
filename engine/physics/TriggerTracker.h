#pragma once

#include <vector>

#include "engine/core/Weak.h"

class btDispatcher;

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace engine::physics {

// Turns the overlaps Bullet reports after each step into enter and exit calls on
// ITriggerListener components (the calling rules are in ITriggerListener.h). Steady steps
// allocate nothing: the buffers keep their capacity.
class TriggerTracker {
 public:
  // Reads this step's trigger overlaps from the manifolds and notes which began and ended.
  void Collect(btDispatcher& dispatcher);
  // Calls the listeners for what Collect found, in a fixed order (by collider ids).
  void Dispatch();
  // The collider's overlaps end without an exit (it left the world).
  void Forget(const Collider& collider);
  void Clear();

 private:
  struct Pair {
    Weak<Collider> a, b;  // a has the lower id
  };
  struct Event {
    Pair pair;
    bool enter = false;
  };

  static void Deliver(SceneObject& object, Collider& other, bool enter);
  static void DeliverAround(Collider& self, Collider& other, bool enter);

  std::vector<Pair> _overlaps;  // sorted by ids
  std::vector<Pair> _current;
  std::vector<Event> _events;
};

}  // namespace engine::physics
