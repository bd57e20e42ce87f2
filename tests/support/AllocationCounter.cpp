#include "tests/support/AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>

// Every form of the global operators is replaced, so that no allocation slips past the count
// and no block is freed by an allocator that did not make it. The blocks come from malloc,
// which the address sanitizer intercepts: it still sees every allocation and free.
namespace {
std::atomic<std::uint64_t> g_allocations{0};
std::atomic<bool> g_backtraces{false};
thread_local bool t_inBacktrace = false;  // the stack walk itself must not be traced

void WriteBacktrace(std::size_t size) noexcept {
  if (t_inBacktrace) return;
  t_inBacktrace = true;
  void* frames[32];
  const int count = ::backtrace(frames, 32);
  char line[64];
  const int length = std::snprintf(line, sizeof line, "allocation of %zu bytes:\n", size);
  if (length > 0) (void)!::write(2, line, static_cast<std::size_t>(length));
  ::backtrace_symbols_fd(frames + 2, count - 2, 2);  // from the caller of operator new on
  t_inBacktrace = false;
}

void* CountedAlloc(std::size_t size, std::size_t alignment = 0) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (g_backtraces.load(std::memory_order_relaxed)) WriteBacktrace(size);
  if (size == 0) size = 1;
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
  return std::aligned_alloc(alignment, rounded);
}

void* CountedAllocOrThrow(std::size_t size, std::size_t alignment = 0) {
  if (void* p = CountedAlloc(size, alignment)) return p;
  throw std::bad_alloc();
}
}  // namespace

void testsupport::SetAllocationBacktraces(bool on) {
  if (on) {  // the first walk loads the unwinder, which allocates: do it before tracing
    void* frame[1];
    ::backtrace(frame, 1);
  }
  g_backtraces.store(on, std::memory_order_relaxed);
}

std::uint64_t testsupport::AllocationCount() {
  return g_allocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) { return CountedAllocOrThrow(size); }
void* operator new[](std::size_t size) { return CountedAllocOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return CountedAlloc(size);
}
void* operator new(std::size_t size, std::align_val_t a) {
  return CountedAllocOrThrow(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
  return CountedAllocOrThrow(size, static_cast<std::size_t>(a));
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return CountedAlloc(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return CountedAlloc(size, static_cast<std::size_t>(a));
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
