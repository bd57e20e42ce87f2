// Headless frames of the densest default stage during a run. BM_RunFrame: the body running
// and steered, every enemy model idling, the gates in place; it reports the time per frame,
// the physics steps' share of it and the heap allocations per frame. BM_RoadFrame: the run
// through the gates into the first row, knocked off, its ragdolls falling. Goals: at most
// 33 us a frame on average (500 times faster than real time at 60 frames a second) and no
// allocation in a steady frame. Run from a Release build.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/game/PhysicsStepClock.h"
#include "bench/game/RoadLap.h"
#include "bench/game/RunningStage.h"
#include "bench/support/AllocationCounter.h"
#include "engine/haptics/Haptics.h"
#include "game/profile/PlayerProfile.h"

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

// Laps of the road on the same stage: the gates before its first row, the row knocked off,
// its ragdolls falling. The time and the allocations are per frame of the run; the frames in
// which models are taken from their pools (copied anew for each lap's new stage) are counted
// apart from the steady ones, whose goal is no allocation. Played with vibration on (argument
// 1) and off (0), as the player's setting has it: the headless haptics backend logs a line
// for each pulse, so with vibration on a steady frame's allocations should not outnumber the
// pulses.
void BM_RoadFrame(benchmark::State& state) {
  RoadLap road;
  const bool vibration = state.range(0) != 0;
  PlayerProfile::SetVibroDisabled(!vibration);
  state.SetLabel(road.StageName() + (vibration ? ", vibration on" : ", vibration off"));
  const int lapsBefore = road.Laps();
  const std::size_t pulsesBefore = engine::Haptics::Recorder().Total();
  bool onCourse = true;
  for (auto _ : state) {
    if (road.Over()) {
      state.PauseTiming();
      onCourse = onCourse && road.OnCourse();
      road.NextLap();
      state.ResumeTiming();
    }
    road.Frame();
  }
  onCourse = onCourse && road.OnCourse();

  const RoadLap::Tally& steady = road.Steady();
  const RoadLap::Tally& takes = road.PoolTakes();
  const auto share = [](std::uint64_t amount, std::int64_t frames) {
    return frames ? static_cast<double>(amount) / static_cast<double>(frames) : 0.0;
  };
  state.counters["allocs/steady_frame"] = share(steady.allocations, steady.frames);
  state.counters["allocs_most_steady"] = static_cast<double>(steady.most);
  state.counters["take_frames"] = static_cast<double>(takes.frames);
  state.counters["allocs/take_frame"] = share(takes.allocations, takes.frames);
  state.counters["laps"] = road.Laps() - lapsBefore;
  state.counters["haptic_pulses"] =
      static_cast<double>(engine::Haptics::Recorder().Total() - pulsesBefore);
  state.counters["allocs_steady"] = static_cast<double>(steady.allocations);
  state.counters["enemies"] = static_cast<double>(road.EnemyCount());
  if (!onCourse) state.SkipWithError("a lap left its course: a gate missed or the row stood");
}
BENCHMARK(BM_RoadFrame)->ArgName("vibration")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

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
