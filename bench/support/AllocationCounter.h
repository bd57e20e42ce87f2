#pragma once

#include <cstdint>

namespace bench {

// Number of calls to the global operator new since the process started. Read it before and
// after the measured work; the difference is the allocations that work made.
std::uint64_t AllocationCount();

}  // namespace bench
