#include "engine/core/Object.h"

#include <cassert>
#include <functional>
#include <queue>
#include <vector>

namespace engine {
namespace {

// Slot 0 stays empty so that a default ObjectId never resolves. A new object takes the lowest
// free slot: which slots are free is the same on every host, the order they were freed in is
// not (standard libraries destroy a vector's elements in opposite orders), and ids order
// events that happen together.
struct Registry {
  struct Slot {
    Object* object = nullptr;
    // Raised on claim and again on release, so it is odd while the slot is in use: the first
    // object in slot 1 gets {1, 1}, and the next one there gets {1, 3}.
    std::uint32_t generation = 0;
  };
  std::vector<Slot> slots{Slot{}};
  std::priority_queue<std::uint32_t, std::vector<std::uint32_t>, std::greater<>> freeSlots;
  std::size_t live = 0;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

Object::Object(std::string name) : _name(std::move(name)) {
  Registry& r = TheRegistry();
  std::uint32_t index;
  if (!r.freeSlots.empty()) {
    index = r.freeSlots.top();
    r.freeSlots.pop();
  } else {
    index = static_cast<std::uint32_t>(r.slots.size());
    r.slots.emplace_back();
  }
  Registry::Slot& slot = r.slots[index];
  slot.object = this;
  ++slot.generation;
  _id = ObjectId{index, slot.generation};
  ++r.live;
}

Object::~Object() {
  Registry& r = TheRegistry();
  Registry::Slot& slot = r.slots[_id.index];
  assert(slot.object == this && "Object registry slot taken by another object");
  slot.object = nullptr;
  ++slot.generation;  // stale ids stop resolving here
  r.freeSlots.push(_id.index);
  --r.live;
}

Object* ResolveObject(ObjectId id) {
  Registry& r = TheRegistry();
  // Rejects the reserved slot and any index that was never handed out.
  if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
  const Registry::Slot& slot = r.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t LiveObjectCount() { return TheRegistry().live; }

}  // namespace engine
