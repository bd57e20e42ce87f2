// The UI's share of a windowed frame on the CPU, headless: the composed game's lobby at
// 720x1280, its UI walked (UiWalk) and drawn into Dear ImGui draw data (UiOverlay, with the
// world labels and the debug panel open), without GL. Reports the time and the heap
// allocations per frame (the goal is none once warm) and the vertices ImGui gets. Run from a
// Release build.

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <cstdint>
#include <vector>

#include "bench/game/BenchGame.h"
#include "bench/support/AllocationCounter.h"
#include "engine/core/Screen.h"
#include "engine/ui/UiWalk.h"
#include "engine/ui/draw/UiOverlay.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

void BM_UiWalkLobby(benchmark::State& state) {
  gamebench::BenchGame game;
  game.Start({3, 2, 2, 1, 0}, 0);
  engine::Screen::SetSize(kWidth, kHeight);
  std::vector<engine::UiDrawItem> items;
  engine::UiWalk::Build(items);
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    engine::UiWalk::Build(items);
    allocations += bench::AllocationCount() - before;
    benchmark::DoNotOptimize(items.data());
  }
  state.counters["allocs/frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["items"] = static_cast<double>(items.size());
}
BENCHMARK(BM_UiWalkLobby)->Unit(benchmark::kMicrosecond);

void BM_UiOverlayLobby(benchmark::State& state) {
  gamebench::BenchGame game;
  game.Start({3, 2, 2, 1, 0}, 0);
  engine::Screen::SetSize(kWidth, kHeight);
  engine::UiOverlay overlay({.debugPanelOpen = true});
  for (int i = 0; i < 5; ++i) overlay.Draw(kWidth, kHeight, 1.f / 60.f);  // buffers grown
  std::uint64_t allocations = 0;
  int vertices = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    vertices = overlay.Draw(kWidth, kHeight, 1.f / 60.f).TotalVtxCount;
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["vertices"] = vertices;
}
BENCHMARK(BM_UiOverlayLobby)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
