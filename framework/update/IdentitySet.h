#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

// A set of non-owning pointers keyed by identity, walked in insertion order so that a run
// with the same registrations calls its members in the same order every time.
//
// Insert, Erase and Contains are constant time (amortised). Storage only grows: once it has
// reached a set's largest size, inserting allocates nothing, and Clear keeps the storage.
// Erased members leave a hole in the order that the next Insert squeezes out once holes
// outnumber members, so a walk may Erase any member (the walk skips it); Insert and Clear
// during a walk are refused with std::logic_error.
template <class T>
class IdentitySet {
 public:
  // False when the item was already a member.
  bool Insert(T* item) {
    assert(item && "IdentitySet holds no null members");
    // Refused in every build: the walk reads storage that growing would move.
    if (_walking != 0)
      throw std::logic_error("IdentitySet:: Insert while walking the set; buffer the request");
    if (FindSlot(item) != kNone) return false;
    const std::size_t holes = _order.size() - _count;
    if (holes > 0 && holes * 2 >= _order.size()) Compact();
    if ((_count + 1) * 2 > _slots.size()) Rehash(_slots.empty() ? kMinSlots : _slots.size() * 2);
    Place(item, static_cast<std::uint32_t>(_order.size()));
    _order.push_back(item);
    ++_count;
    return true;
  }

  // False when the item was not a member.
  bool Erase(const T* item) {
    const std::size_t slot = FindSlot(item);
    if (slot == kNone) return false;
    _order[_slots[slot].index] = nullptr;
    RemoveSlot(slot);
    --_count;
    if (_count == 0 && _walking == 0) _order.clear();
    return true;
  }

  bool Contains(const T* item) const { return FindSlot(item) != kNone; }
  std::size_t Size() const { return _count; }
  bool Empty() const { return _count == 0; }

  void Clear() {
    if (_walking != 0) throw std::logic_error("IdentitySet:: Clear while walking the set");
    if (_order.empty()) return;
    for (Slot& slot : _slots) slot = Slot{};
    _order.clear();
    _count = 0;
  }

  // Calls visit(T*) for every member in insertion order. visit may Erase members: one not yet
  // visited is then skipped.
  template <class Visit>
  void ForEach(Visit&& visit) {
    ++_walking;
    struct WalkScope {
      int& depth;
      ~WalkScope() { --depth; }
    } scope{_walking};
    // Neither Insert nor Clear runs during a walk, and Erase only writes holes, so the
    // storage stays put; reading it once keeps the walk as tight as a plain loop.
    T* const* const items = _order.data();
    const std::size_t count = _order.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (T* item = items[i]) visit(item);
    }
    if (_walking == 1 && _count == 0) _order.clear();
  }

 private:
  struct Slot {
    const T* key = nullptr;   // nullptr: empty
    std::uint32_t index = 0;  // position in _order
  };

  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  static constexpr std::size_t kMinSlots = 16;

  std::size_t Home(const T* key) const {
    auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
    bits *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(bits ^ (bits >> 32)) & (_slots.size() - 1);
  }

  std::size_t FindSlot(const T* key) const {
    if (_count == 0) return kNone;
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t i = Home(key);; i = (i + 1) & mask) {
      if (_slots[i].key == key) return i;
      if (_slots[i].key == nullptr) return kNone;
    }
  }

  void Place(const T* key, std::uint32_t index) {
    const std::size_t mask = _slots.size() - 1;
    std::size_t i = Home(key);
    while (_slots[i].key != nullptr) i = (i + 1) & mask;
    _slots[i] = Slot{key, index};
  }

  // Backward-shift deletion keeps every probe chain unbroken without tombstones.
  void RemoveSlot(std::size_t hole) {
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t next = (hole + 1) & mask; _slots[next].key != nullptr;
         next = (next + 1) & mask) {
      const std::size_t home = Home(_slots[next].key);
      // The entry at `next` may fill the hole only if its home is not in (hole, next].
      const bool homeBetween =
          hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
      if (!homeBetween) {
        _slots[hole] = _slots[next];
        hole = next;
      }
    }
    _slots[hole] = Slot{};
  }

  void Compact() {
    std::size_t kept = 0;
    for (T* item : _order)
      if (item) _order[kept++] = item;
    _order.resize(kept);
    Rehash(_slots.size());
  }

  void Rehash(std::size_t slotCount) {
    if (slotCount != _slots.size()) {
      _slots.assign(slotCount, Slot{});
    } else {
      for (Slot& slot : _slots) slot = Slot{};
    }
    for (std::size_t i = 0; i < _order.size(); ++i)
      if (_order[i]) Place(_order[i], static_cast<std::uint32_t>(i));
  }

  std::vector<T*> _order;    // members in insertion order; nullptr where one was erased
  std::vector<Slot> _slots;  // open addressing, linear probing, power-of-two size
  std::size_t _count = 0;
  int _walking = 0;
};
