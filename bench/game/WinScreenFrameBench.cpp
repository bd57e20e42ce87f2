// Headless frames of the win screen with its coins flying to the wallet: the composed game on
// the first stage, the level won, continue pressed. Reports the time and the heap
// allocations per frame; the goal is no allocation once the coin pool is warm. Run from a
// Release build. Showing the screen anew and pressing continue are counted apart
// ("allocs/showing"), outside the frames.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/game/WinScreenFlight.h"
#include "bench/support/AllocationCounter.h"

namespace gamebench {
namespace {

void BM_WinScreenCoinFrame(benchmark::State& state) {
  WinScreenFlight flight;
  const int flightsBefore = flight.Flights();
  std::int64_t frames = 0;
  std::uint64_t allocations = 0, showingAllocations = 0;
  for (auto _ : state) {
    if (!flight.CoinsInFlight()) {
      state.PauseTiming();
      const std::uint64_t before = bench::AllocationCount();
      flight.NextFlight();
      showingAllocations += bench::AllocationCount() - before;
      state.ResumeTiming();
    }
    const std::uint64_t before = bench::AllocationCount();
    flight.Frame();
    allocations += bench::AllocationCount() - before;
    ++frames;
  }
  state.counters["allocs/frame"] =
      frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  const int flights = flight.Flights() - flightsBefore;
  // Showing the screen again and pressing continue, outside the frames.
  state.counters["allocs/showing"] =
      flights ? static_cast<double>(showingAllocations) / flights : 0.0;
  state.counters["flights"] = flights;
  state.counters["coins/flight"] = flight.CoinsPerFlight();
}
BENCHMARK(BM_WinScreenCoinFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gamebench
