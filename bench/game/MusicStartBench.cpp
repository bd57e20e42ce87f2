// The frames after the cold start until the lobby's music plays. Its sound is synthesised a
// piece a frame, so none of them waits for all of it: the slowest of those frames (goal: far
// under a 33 ms window frame) and how many there are. Run from a Release build.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/scene/GameScene.h"
#include "app/scene/HeadlessGame.h"
#include "bench/game/BenchGame.h"
#include "engine/audio/AudioSource.h"
#include "game/music/MusicPlayer.h"

namespace gamebench {
namespace {

// Far more frames than a ten-minute loop needs: the music never starting is a fault.
constexpr long kMostFrames = 5000;

void BM_FramesUntilTheMusicPlays(benchmark::State& state) {
  double worstMs = 0.0;
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BenchGame bench;
    bench.Game().Step();
    state.ResumeTiming();
    const engine::AudioSource& music = *bench.Game().Scene().musicPlayer->Source();
    for (frames = 0; !music.IsPlaying(); ++frames) {
      if (frames == kMostFrames) return state.SkipWithError("the music never starts");
      const auto start = std::chrono::steady_clock::now();
      bench.Game().Step();
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      worstMs = std::max(worstMs, took.count());
    }
  }
  state.counters["worst_frame_ms"] = worstMs;
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_FramesUntilTheMusicPlays)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gamebench
