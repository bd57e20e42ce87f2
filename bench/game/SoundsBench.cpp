// Synthesising the shipped sound effects, one sound an iteration as the game makes them, one a
// frame: the slowest of them is what one frame of the first few pays (goal: a few milliseconds
// at most from a Release build, so no frame waits long). Run from a Release build.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "game/content/ContentLoader.h"
#include "game/sounds/SoundBank.h"

namespace gamebench {
namespace {

void BM_SynthesiseEachSound(benchmark::State& state) {
  const ContentLoadResult loaded = LoadContent(KNOCKLINE_CONTENT_DIR);
  if (!loaded) return state.SkipWithError("the shipped content does not load");
  double slowestMs = 0.0;
  for (auto _ : state) {
    SoundBank bank(loaded.Content().sounds);
    for (bool done = false; !done;) {
      const auto start = std::chrono::steady_clock::now();
      done = bank.SynthesiseNext();
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      slowestMs = std::max(slowestMs, took.count());
    }
  }
  state.counters["slowest_sound_ms"] = slowestMs;
}
BENCHMARK(BM_SynthesiseEachSound)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gamebench
