#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "tests/support/AllocationCounter.h"

namespace bench {

// Calls to the global operator new since the process started: read it before and after the
// measured work; the difference is the allocations that work made.
using testsupport::AllocationCount;

// The allocations made since `before`, per iteration of `state`, as the counter `name`. The
// count is read before the counter is added (adding one allocates): call it first after the
// measured loop, before anything else that allocates.
void ReportAllocationsPerIteration(benchmark::State& state, const char* name, std::uint64_t before);

}  // namespace bench
