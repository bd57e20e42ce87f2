#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

// Number of calls to the global operator new since the process started. Read it before and
// after the measured work; the difference is the allocations that work made.
std::uint64_t AllocationCount();

// The allocations made since `before`, per iteration of `state`, as the counter `name`.
void ReportAllocationsPerIteration(benchmark::State& state, const char* name, std::uint64_t before);

}  // namespace bench
