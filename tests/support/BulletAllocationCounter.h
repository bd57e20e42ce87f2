#pragma once

#include <cstdint>

namespace testsupport {

// Bullet allocates through its own hooks (malloc underneath), which the operator new counter
// does not see: these count its allocations since the program started. Linking the counter
// installs them before main, before any Bullet object exists, so every Bullet block is made
// and freed by them.
std::uint64_t BulletAllocationCount();

}  // namespace testsupport
