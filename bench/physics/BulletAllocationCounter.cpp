/*
 * Routes Bullet's aligned and plain allocations through one process-wide counter that is never
 * reset, so a caller reads it before and after some work and subtracts.
 */
#include "bench/physics/BulletAllocationCounter.h"

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>

namespace physicsbench {
namespace {

std::atomic<std::uint64_t> g_count{0};

void* Allocate(size_t size, int alignment) {
  g_count.fetch_add(1, std::memory_order_relaxed);
  // aligned_alloc wants a multiple of the alignment, a power of two here: 20 bytes at 16 become 35
  // & ~15 = 32.
  const size_t rounded =
      (size + static_cast<size_t>(alignment) - 1) & ~(static_cast<size_t>(alignment) - 1);
  return std::aligned_alloc(static_cast<size_t>(alignment),
                            rounded == 0 ? static_cast<size_t>(alignment) : rounded);
}

void* AllocateUnaligned(size_t size) {
  g_count.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}

void Free(void* memory) { std::free(memory); }

}  // namespace

void CountBulletAllocations() {
  btAlignedAllocSetCustomAligned(&Allocate, &Free);
  btAlignedAllocSetCustom(&AllocateUnaligned, &Free);
}

std::uint64_t BulletAllocationCount() { return g_count.load(std::memory_order_relaxed); }

}  // namespace physicsbench
