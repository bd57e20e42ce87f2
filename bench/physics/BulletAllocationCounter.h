#pragma once

#include <cstdint>

namespace physicsbench {

// Bullet allocates through its own hooks, not operator new: this counts those calls too.
// Install once before any Bullet object exists.
void CountBulletAllocations();
std::uint64_t BulletAllocationCount();

}  // namespace physicsbench
