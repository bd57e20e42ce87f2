/*
 * Reports allocation growth as a counter that the benchmark library divides by the iterations: 30
 * over 10 shows as 3.
 */
#include "bench/support/AllocationCounter.h"

void bench::ReportAllocationsPerIteration(benchmark::State& state, const char* name,
                                          std::uint64_t before) {
  const auto allocations = static_cast<double>(AllocationCount() - before);
  state.counters[name] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}
