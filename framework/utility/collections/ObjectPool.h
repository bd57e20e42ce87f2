#pragma once

#include <algorithm>
#include <atomic>
#include <cassert>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Utility {

// A small lock-free pool of reusable plain objects. It holds at most `size` objects: one in a
// fast slot and size - 1 in an array scanned linearly. Allocate may run on several threads at
// once (taking an object is a compare-exchange, so none is handed out twice). Free also
// places an object with a compare-exchange rather than a plain write: two frees racing for one
// slot would otherwise overwrite, and so leak, an object. No lock is taken anywhere.
//
// Ownership: the pool owns the objects in its slots. Allocate hands one to the caller, Free
// takes it back; an object freed into a full pool is deleted. An object must not be used after
// it has been freed.
template <class T>
class ObjectPool {
 public:
  using Factory = std::function<std::unique_ptr<T>()>;

  explicit ObjectPool(Factory factory) : ObjectPool(std::move(factory), DefaultSize()) {}
  ObjectPool(Factory factory, int size) : _items(SlotCount(size)), _factory(std::move(factory)) {}
  ObjectPool(std::function<std::unique_ptr<T>(ObjectPool&)> factory, int size)
      : _items(SlotCount(size)),
        _factory([this, make = std::move(factory)] { return make(*this); }) {}

  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;
  ~ObjectPool() { Clear(); }

  // A pooled object if one can be taken, else a new one from the factory. The caller owns it
  // until Free.
  T* Allocate() {
    T* item = _firstItem.load(std::memory_order_acquire);
    if (item && _firstItem.compare_exchange_strong(item, nullptr, std::memory_order_acq_rel))
      return item;
    return AllocateSlow();
  }

  // Gives an object back: into the first empty slot, or deleted when every slot is full.
  void Free(T* obj) {
    assert(!IsPooled(obj) && "ObjectPool::Free: this object is already in the pool (freed twice)");
    T* empty = nullptr;
    if (_firstItem.compare_exchange_strong(empty, obj, std::memory_order_acq_rel)) return;
    for (auto& slot : _items) {
      empty = nullptr;
      if (slot.compare_exchange_strong(empty, obj, std::memory_order_acq_rel)) return;
    }
    delete obj;
  }

  // Deletes every pooled object (the test reset of the shared pools).
  void Clear() {
    delete _firstItem.exchange(nullptr);
    for (auto& slot : _items) delete slot.exchange(nullptr);
  }

 private:
  static int DefaultSize() {
    return 2 * static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  }

  static std::size_t SlotCount(int size) {
    if (size < 1) throw std::invalid_argument("ObjectPool:: the size must be at least 1");
    return static_cast<std::size_t>(size - 1);
  }

  T* AllocateSlow() {
    for (auto& slot : _items) {
      T* item = slot.load(std::memory_order_acquire);
      if (item && slot.compare_exchange_strong(item, nullptr, std::memory_order_acq_rel))
        return item;
    }
    return CreateInstance();
  }

  T* CreateInstance() { return _factory().release(); }

  bool IsPooled(const T* obj) const {
    if (_firstItem.load() == obj) return true;
    return std::any_of(_items.begin(), _items.end(),
                       [obj](const auto& slot) { return slot.load() == obj; });
  }

  std::atomic<T*> _firstItem{nullptr};
  std::vector<std::atomic<T*>> _items;
  const Factory _factory;
};

}  // namespace Utility
