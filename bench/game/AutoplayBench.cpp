// Whole levels played by the autoplay bot on the headless host, one core: game seconds per
// wall second over 50 levels (goal: at least 500), the heap allocations of every frame after
// the first level's warm-up (goal: 0; the worst frame is played again with each allocation's
// call stack written to standard error), and the cold start to the first lobby (goal: at most
// 150 ms). Run from a Release build.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <iostream>
#include <ostream>
#include <streambuf>

#include "app/bot/AutoplayBot.h"
#include "app/bot/LevelReport.h"
#include "app/scene/HeadlessGame.h"
#include "bench/game/BenchGame.h"
#include "bench/support/AllocationCounter.h"
#include "engine/core/Time.h"

namespace gamebench {
namespace {

constexpr int kLevels = 50;
constexpr std::uint32_t kBotSeed = 7;

struct NullBuffer : std::streambuf {
  int overflow(int c) override { return c; }
};

// A bot that takes longer than this per level is stuck: the benchmark stops and says so.
constexpr float kStuckSecondsPerLevel = 300.f;

struct Allocations {
  bool stuck = false;
  long steadyFrames = 0;
  std::uint64_t steadyAllocations = 0;
  long worstFrame = -1;  // the frame count at its end
  std::uint64_t worstAllocations = 0;
};

// Plays until the bot has ended `levels` levels and the lobby after the last shows; counts the
// allocations of the frames after the first level's lobby came back. The frame `traced` (a
// frame count), when given, writes the call stack of each of its allocations and ends the play.
Allocations Play(BenchGame& bench, int levels, long traced = -1) {
  NullBuffer nothing;
  std::ostream quiet(&nothing);
  LevelReport report(quiet);
  report.Subscribe();
  AutoplayBot bot(bench.Game().Scene(), kBotSeed);
  Allocations seen;
  while (!(report.LevelsEnded() >= levels && report.LobbiesShown() > levels)) {
    if (engine::Time::GameTime() > kStuckSecondsPerLevel * static_cast<float>(levels)) {
      seen.stuck = true;
      break;
    }
    bot.BeforeFrame();
    const bool trace = engine::Time::FrameCount() + 1 == traced;
    testsupport::SetAllocationBacktraces(trace);
    const std::uint64_t before = bench::AllocationCount();
    bench.Game().Step();
    const std::uint64_t made = bench::AllocationCount() - before;
    testsupport::SetAllocationBacktraces(false);
    if (trace) break;
    const long frame = engine::Time::FrameCount();
    if (report.LobbiesShown() < 2) continue;  // the first level warms the pools and caches
    ++seen.steadyFrames;
    seen.steadyAllocations += made;
    if (made > seen.worstAllocations) {
      seen.worstAllocations = made;
      seen.worstFrame = frame;
    }
  }
  return seen;
}

void BM_Autoplay50Levels(benchmark::State& state) {
  Allocations seen;
  double gameSeconds = 0.0, wallSeconds = 0.0;
  for (auto _ : state) {
    BenchGame bench;
    const auto start = std::chrono::steady_clock::now();
    seen = Play(bench, kLevels);
    wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds = engine::Time::GameTime();
  }
  if (seen.stuck) return state.SkipWithError("the bot got stuck");
  state.counters["game_s"] = gameSeconds;
  state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
  state.counters["allocs/steady_frame"] =
      static_cast<double>(seen.steadyAllocations) / static_cast<double>(seen.steadyFrames);
  state.counters["worst_frame_allocs"] = static_cast<double>(seen.worstAllocations);
  state.counters["worst_frame"] = static_cast<double>(seen.worstFrame);
  if (seen.worstAllocations == 0) return;
  // The same seed plays the same game: play again to the worst frame and show its stacks.
  std::cerr << "what allocates in frame " << seen.worstFrame << ":\n";
  BenchGame again;
  Play(again, kLevels, seen.worstFrame);
}
BENCHMARK(BM_Autoplay50Levels)->Unit(benchmark::kSecond)->Iterations(1);

// From nothing to the first lobby: the content read and checked, the templates made, the
// scene composed and the pools filled, the first stage built and announced.
void BM_ColdStartToFirstLobby(benchmark::State& state) {
  for (auto _ : state) {
    BenchGame bench;
    bench.Game().Step();
  }
}
BENCHMARK(BM_ColdStartToFirstLobby)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gamebench
