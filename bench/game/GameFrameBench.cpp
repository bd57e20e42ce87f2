// One headless frame of the densest default stage during a run: the body running and steered,
// every enemy model idling, the gates in place. Reports the time per frame, the physics
// steps' share of it and the heap allocations per frame. Goals: at most 33 us a frame on
// average (500 times faster than real time at 60 frames a second) and no allocation. Run from
// a Release build.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/game/PhysicsStepClock.h"
#include "bench/game/RunningStage.h"
#include "bench/support/AllocationCounter.h"

namespace gamebench {
namespace {

void BM_RunFrame(benchmark::State& state) {
  RunningStage stage;
  state.SetLabel(stage.StageName());
  const PhysicsStepClock& physics = PhysicsStepClock::Get();
  const std::int64_t physicsBefore = physics.Nanoseconds(), stepsBefore = physics.Steps();
  const int putBacksBefore = stage.PutBacks();
  const std::uint64_t allocationsBefore = bench::AllocationCount();
  for (auto _ : state) stage.Frame();
  bench::ReportAllocationsPerIteration(state, "allocs/frame", allocationsBefore);

  const auto perFrame = [&](double amount) {
    return benchmark::Counter(amount, benchmark::Counter::kAvgIterations);
  };
  const double physicsSeconds = static_cast<double>(physics.Nanoseconds() - physicsBefore) * 1e-9;
  state.counters["physics_s/frame"] = perFrame(physicsSeconds);
  state.counters["steps/frame"] = perFrame(static_cast<double>(physics.Steps() - stepsBefore));
  state.counters["putbacks"] = stage.PutBacks() - putBacksBefore;
  state.counters["enemies"] = static_cast<double>(stage.EnemyCount());
  if (stage.ModelsShown() != stage.EnemyCount() || !stage.Running())
    state.SkipWithError("the run did not stay in its state: a model left or the body stopped");
}
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gamebench

int main(int argc, char** argv) {
  // Before anything makes the physics world, so that its step falls between the clock's hooks.
  gamebench::PhysicsStepClock physicsClock;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
