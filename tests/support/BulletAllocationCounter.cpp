/*
 * Counts Bullet's allocations by replacing its aligned and plain hooks with counting wrappers over
 * the C allocator.
 */
#include "tests/support/BulletAllocationCounter.h"

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>

namespace testsupport {
namespace {

std::atomic<std::uint64_t> g_count{0};

void* Allocate(size_t size, int alignment) {
  g_count.fetch_add(1, std::memory_order_relaxed);
  const auto align = static_cast<size_t>(alignment);
  // aligned_alloc gets a multiple of the alignment, which the mask needs to be a power of two: 20
  // bytes at 16 become 32.
  const size_t rounded = (size + align - 1) & ~(align - 1);
  return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}

void* AllocateUnaligned(size_t size) {
  g_count.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}

// Serves both hooks, since free accepts blocks from malloc and aligned_alloc alike.
void Free(void* memory) { std::free(memory); }

const bool g_installed = [] {
  btAlignedAllocSetCustomAligned(&Allocate, &Free);
  btAlignedAllocSetCustom(&AllocateUnaligned, &Free);
  return true;
}();

}  // namespace

std::uint64_t BulletAllocationCount() { return g_count.load(std::memory_order_relaxed); }

}  // namespace testsupport
