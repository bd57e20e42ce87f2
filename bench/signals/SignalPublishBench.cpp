// Publishing one value to N slots: the game's signal, the reference list of plain delegates,
// and the plain loop over N std::function objects.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/signals/SignalOps.h"
#include "bench/support/AllocationCounter.h"

namespace {

// Publishing must not allocate: a benchmark that sees it do so fails instead of reporting.
void ReportPerSlot(benchmark::State& state, std::uint64_t allocationsBefore) {
  if (bench::AllocationCount() != allocationsBefore) {
    state.SkipWithError("publishing allocated");
    return;
  }
  const double publishes = static_cast<double>(state.iterations());
  state.counters["per_slot"] =
      benchmark::Counter(publishes * static_cast<double>(state.range(0)),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

template <class S>
void BM_Publish(benchmark::State& state) {
  S signal;
  std::vector<int> counters(static_cast<std::size_t>(state.range(0)));
  std::vector<bench::SlotOf<S>> slots;
  for (int& counter : counters) slots.push_back(bench::Connect(signal, counter));
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    bench::Emit(signal);
    benchmark::DoNotOptimize(counters.data());
    benchmark::ClobberMemory();
  }
  ReportPerSlot(state, before);
}

void BM_FunctionLoopPublish(benchmark::State& state) {
  std::vector<int> counters(static_cast<std::size_t>(state.range(0)));
  std::vector<std::function<void(const int&)>> handlers;
  for (int& counter : counters) handlers.emplace_back([&counter](const int& v) { counter += v; });
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    for (auto& handler : handlers) handler(1);
    benchmark::DoNotOptimize(counters.data());
    benchmark::ClobberMemory();
  }
  ReportPerSlot(state, before);
}

BENCHMARK(BM_Publish<Signal<int>>)->Apply(bench::SlotCounts);
BENCHMARK(BM_Publish<bench::DelegateList>)->Apply(bench::SlotCounts);
BENCHMARK(BM_FunctionLoopPublish)->Apply(bench::SlotCounts);

}  // namespace
