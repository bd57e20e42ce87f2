// A signal's life around its publications, each operation with 1 to 512 slots, for the game's
// signal and for the reference list of plain delegates: construct, destruct, connect,
// disconnect, reconnect, and the whole cycle. Where an operation needs set-up it cannot be
// timed apart from (a signal to destroy, slots to disconnect), only the operation is timed,
// on a batch of signals so the clock's own cost stays small beside it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <optional>
#include <random>
#include <vector>

#include "bench/signals/SignalOps.h"

namespace {

constexpr std::size_t kBatch = 16;  // signals per timed batch

template <class S>
struct Connected {
  std::optional<S> signal;
  std::vector<bench::SlotOf<S>> slots;
};

std::size_t Slots(const benchmark::State& state) { return static_cast<std::size_t>(state.range(0)); }

// Times `work` alone as this iteration.
template <class Work>
void TimeOnly(benchmark::State& state, Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  state.SetIterationTime(took.count());
}

void ReportPerSignal(benchmark::State& state, std::size_t signalsPerIteration) {
  state.counters["per_signal"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * static_cast<double>(signalsPerIteration),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

template <class S>
void ConnectAll(Connected<S>& c, std::vector<int>& counters) {
  for (int& counter : counters) c.slots.push_back(bench::Connect(*c.signal, counter));
}

// The same shuffled order every run, so the reference's search is not the best case.
std::vector<std::size_t> ShuffledOrder(std::size_t n) {
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::shuffle(order.begin(), order.end(), std::mt19937(7));
  return order;
}

// N signals come into being, no slot on them.
template <class S>
void BM_Construct(benchmark::State& state) {
  std::vector<std::optional<S>> signals(Slots(state));
  for (auto _ : state) {
    TimeOnly(state, [&] {
      for (auto& s : signals) s.emplace();
      benchmark::ClobberMemory();
    });
    for (auto& s : signals) s.reset();
  }
  ReportPerSignal(state, signals.size());
}

// Each iteration readies every signal of a batch with `ready` (untimed), times `measured` on
// each, then empties the batch (untimed).
template <class S, class Ready, class Measured>
void TimeOnBatch(benchmark::State& state, Ready ready, Measured measured) {
  std::vector<int> counters(Slots(state));
  std::vector<Connected<S>> batch(kBatch);
  for (auto& c : batch) c.slots.reserve(counters.size());
  for (auto _ : state) {
    for (auto& c : batch) ready(c, counters);
    TimeOnly(state, [&] {
      for (auto& c : batch) measured(c, counters);
      benchmark::ClobberMemory();
    });
    for (auto& c : batch) {
      c.slots.clear();
      c.signal.reset();
    }
  }
  ReportPerSignal(state, kBatch);
}

template <class S>
void MadeAndConnected(Connected<S>& c, std::vector<int>& counters) {
  c.signal.emplace();
  ConnectAll(c, counters);
}

// A signal with N slots goes; the game's handles outlive it, as a handle may.
template <class S>
void BM_Destruct(benchmark::State& state) {
  TimeOnBatch<S>(state, MadeAndConnected<S>, [](Connected<S>& c, auto&) { c.signal.reset(); });
}

// N slots join a new signal.
template <class S>
void BM_Connect(benchmark::State& state) {
  TimeOnBatch<S>(
      state, [](Connected<S>& c, auto&) { c.signal.emplace(); }, ConnectAll<S>);
}

// All N slots leave, in shuffled order.
template <class S>
void BM_Disconnect(benchmark::State& state) {
  const std::vector<std::size_t> order = ShuffledOrder(Slots(state));
  TimeOnBatch<S>(state, MadeAndConnected<S>, [&order](Connected<S>& c, auto&) {
    for (std::size_t i : order) bench::Disconnect(*c.signal, c.slots[i]);
  });
}

// On a signal of N slots, each slot in shuffled order leaves and a new one joins: the churn of
// objects coming and going.
template <class S>
void BM_Reconnect(benchmark::State& state) {
  std::vector<int> counters(Slots(state));
  const std::vector<std::size_t> order = ShuffledOrder(counters.size());
  Connected<S> c;
  c.signal.emplace();
  ConnectAll(c, counters);
  for (auto _ : state) {
    for (std::size_t i : order) {
      bench::Disconnect(*c.signal, c.slots[i]);
      c.slots[i] = bench::Connect(*c.signal, counters[i]);
    }
    benchmark::ClobberMemory();
  }
  ReportPerSignal(state, 1);
}

// A signal's whole life: made, N slots join, one publication, the slots leave in the order
// they came, and it goes.
template <class S>
void BM_Cycle(benchmark::State& state) {
  std::vector<int> counters(Slots(state));
  Connected<S> c;
  c.slots.reserve(counters.size());
  for (auto _ : state) {
    c.signal.emplace();
    ConnectAll(c, counters);
    bench::Emit(*c.signal);
    for (auto& slot : c.slots) bench::Disconnect(*c.signal, slot);
    c.signal.reset();
    c.slots.clear();
    benchmark::DoNotOptimize(counters.data());
  }
  ReportPerSignal(state, 1);
}

BENCHMARK(BM_Construct<Signal<int>>)->Apply(bench::SlotCounts)->UseManualTime();
BENCHMARK(BM_Construct<bench::DelegateList>)->Apply(bench::SlotCounts)->UseManualTime();
BENCHMARK(BM_Destruct<Signal<int>>)->Apply(bench::SlotCounts)->UseManualTime();
BENCHMARK(BM_Destruct<bench::DelegateList>)->Apply(bench::SlotCounts)->UseManualTime();
BENCHMARK(BM_Connect<Signal<int>>)->Apply(bench::SlotCounts)->UseManualTime();
BENCHMARK(BM_Connect<bench::DelegateList>)->Apply(bench::SlotCounts)->UseManualTime();
BENCHMARK(BM_Disconnect<Signal<int>>)->Apply(bench::SlotCounts)->UseManualTime();
BENCHMARK(BM_Disconnect<bench::DelegateList>)->Apply(bench::SlotCounts)->UseManualTime();
BENCHMARK(BM_Reconnect<Signal<int>>)->Apply(bench::SlotCounts);
BENCHMARK(BM_Reconnect<bench::DelegateList>)->Apply(bench::SlotCounts);
BENCHMARK(BM_Cycle<Signal<int>>)->Apply(bench::SlotCounts);
BENCHMARK(BM_Cycle<bench::DelegateList>)->Apply(bench::SlotCounts);

}  // namespace
