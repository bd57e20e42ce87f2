#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <type_traits>

namespace engine {

// A fixed-capacity queue between exactly one producer thread and one consumer thread, without
// locks or allocation: the game thread hands commands to the audio device's thread through it.
// TryPush and TryPop never block; TryPush refuses when the queue is full.
template <class T, std::size_t Capacity>
class SpscQueue {
  static_assert(std::is_trivially_copyable_v<T>, "elements are copied between threads");
  static_assert((Capacity & (Capacity - 1)) == 0, "the capacity must be a power of two");

 public:
  // Producer only.
  bool TryPush(const T& value) {
    const std::size_t tail = _tail.load(std::memory_order_relaxed);
    if (tail - _head.load(std::memory_order_acquire) == Capacity) return false;
    _items[tail & (Capacity - 1)] = value;
    _tail.store(tail + 1, std::memory_order_release);
    return true;
  }

  // Consumer only.
  bool TryPop(T& value) {
    const std::size_t head = _head.load(std::memory_order_relaxed);
    if (head == _tail.load(std::memory_order_acquire)) return false;
    value = _items[head & (Capacity - 1)];
    _head.store(head + 1, std::memory_order_release);
    return true;
  }

  // Either side, while the other is not running (a reset).
  void Clear() { _head.store(_tail.load()); }

 private:
  std::array<T, Capacity> _items{};
  alignas(64) std::atomic<std::size_t> _head{0};
  alignas(64) std::atomic<std::size_t> _tail{0};
};

}  // namespace engine
