// Publishing one value to N subscribers, beside the plain loop over N std::function objects
// that a signal can at best match.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Subscription.h"
#include "framework/signals/SignalExt.h"

namespace {

// The rate counts single handler calls, and inverting it gives seconds per call: 1,000 publishes
// to 64 subscribers in 64 microseconds report 1 ns. This keeps the rows for different subscriber
// counts comparable.
void ReportPerSubscriber(benchmark::State& state, std::uint64_t allocationsBefore) {
  // Allocations first: adding the other counter allocates.
  bench::ReportAllocationsPerIteration(state, "allocs_per_publish", allocationsBefore);
  const double publishes = static_cast<double>(state.iterations());
  state.counters["per_subscriber"] =
      benchmark::Counter(publishes * static_cast<double>(state.range(0)),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SignalPublish(benchmark::State& state) {
  Signal<int> signal;
  // The handles are held until the function returns, past the last publish.
  std::vector<engine::Subscription> subscriptions;
  int sum = 0;
  for (int i = 0; i < state.range(0); ++i)
    subscriptions.push_back(signal.Subscribe([&sum](const int& v) { sum += v; }));
  // Read after subscribing, so the setup's allocations stay out of the result.
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    SignalExt::Fire(signal, 1);
    // Makes the sum count as used, so the handlers' additions cannot be dropped.
    benchmark::DoNotOptimize(sum);
  }
  ReportPerSubscriber(state, before);
}

void BM_FunctionLoopBaseline(benchmark::State& state) {
  std::vector<std::function<void(const int&)>> handlers;
  int sum = 0;
  // The same closure as in the signal benchmark, so the difference between the two is the cost of
  // dispatch.
  for (int i = 0; i < state.range(0); ++i)
    handlers.emplace_back([&sum](const int& v) { sum += v; });
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    for (auto& handler : handlers) handler(1);
    benchmark::DoNotOptimize(sum);
  }
  ReportPerSubscriber(state, before);
}

// Both benchmarks take the same counts, so each signal row has a baseline row.
BENCHMARK(BM_SignalPublish)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_FunctionLoopBaseline)->Arg(1)->Arg(8)->Arg(64);

}  // namespace

BENCHMARK_MAIN();
