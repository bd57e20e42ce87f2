// The GL renderer's frame at 720x1280 on the densest stage of the shipped content, drawn
// offscreen (Mesa's software rasteriser: run with LP_NUM_THREADS=2 for the phone-like case).
// BM_LobbyFrame: the squad on its places, the whole stage in view. BM_RunFrame: a whole run,
// from play until the body is stopped, one game frame per iteration (the game's own frame is
// not timed). Each reports the draw calls, the mesh instances and the triangles of the main
// pass and of the shadow map (the last frame's), p50 / p99 / worst frame in milliseconds, the
// overdraw (fragments shaded in the main pass per pixel, mean over the frames) and, for the
// lobby, the heap allocations per frame. The goal: p99 at most 16.7 ms.
//
// With KNOCKLINE_GL_BENCH_IMAGES=DIR set it also writes DIR/lobby.png and DIR/run.png.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/scene/HeadlessGame.h"
#include "bench/support/AllocationCounter.h"
#include "engine/core/Screen.h"
#include "engine/gl/Renderer.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/profile/PlayerProfile.h"
#include "tests/engine/gl/OffscreenGl.h"

namespace {

constexpr int kWidth = 720, kHeight = 1280;
constexpr int kRunFrames = 60 * 30;  // a run ends well before 30 s

struct DrawnGame {
  std::filesystem::path dataDir;
  std::unique_ptr<testsupport::OffscreenGl> gl;
  std::unique_ptr<HeadlessGame> game;
  std::unique_ptr<engine::gl::Renderer> renderer;

  ~DrawnGame() {
    renderer.reset();
    game.reset();
    gl.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
  }
};

std::size_t DensestStage(const GameContent& content) {
  std::size_t densest = 0, most = 0;
  for (std::size_t i = 0; i < content.stages.size(); ++i) {
    std::size_t enemies = 0;
    for (const RowDef& row : content.stages[i].rows) enemies += row.enemies.size();
    if (enemies > most) most = enemies, densest = i;
  }
  return densest;
}

// The game in its lobby of the densest stage with a squad of six, drawn offscreen; nothing
// when there is no GL here (the benchmark then says why).
std::unique_ptr<DrawnGame> StartDrawnGame(benchmark::State& state) {
  auto drawn = std::make_unique<DrawnGame>();
  std::string whyNot;
  drawn->gl = testsupport::OffscreenGl::Make(kWidth, kHeight, whyNot);
  if (!drawn->gl) {
    state.SkipWithError(("no offscreen OpenGL 3.3 here: " + whyNot).c_str());
    return nullptr;
  }
  drawn->dataDir =
      std::filesystem::temp_directory_path() / ("knockline-gl-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(drawn->dataDir);
  engine::Screen::SetSize(kWidth, kHeight);
  drawn->game = std::make_unique<HeadlessGame>(
      GameOptions{.content = KNOCKLINE_CONTENT_DIR, .dataDir = drawn->dataDir});
  engine::Screen::SetSize(kWidth, kHeight);
  const std::size_t stage = DensestStage(drawn->game->Content());
  PlayerProfile::SetBodies({3, 2, 2, 1, 1, 0});
  PlayerProfile::SetCurrentLevel(static_cast<int>(stage));
  drawn->game->RunFor(2.f);  // past the splash, the lobby's camera settled
  drawn->renderer = std::make_unique<engine::gl::Renderer>();
  drawn->renderer->CountShadedFragments(true);
  state.SetLabel(drawn->game->Content().stages[stage].name);
  return drawn;
}

void SaveImage(const DrawnGame& drawn, const char* name) {
  if (const char* folder = std::getenv("KNOCKLINE_GL_BENCH_IMAGES"))
    drawn.gl->WritePng(std::string(folder) + "/" + name);
}

// The frames drawn and the fragments they shaded, for the mean overdraw.
struct Overdraw {
  double fragments = 0;
  int frames = 0;
  void Add(const engine::gl::Renderer& renderer) {
    fragments += double(renderer.LastFrameStats().shadedFragments);
    ++frames;
  }
};

// One drawn frame, finished: the software rasteriser works at the flush.
double DrawMilliseconds(engine::gl::Renderer& renderer) {
  const auto start = std::chrono::steady_clock::now();
  renderer.DrawFrame(kWidth, kHeight);
  glFinish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void ReportFrames(benchmark::State& state, std::vector<double>& ms,
                  const engine::gl::Renderer& renderer, const Overdraw& overdraw) {
  if (ms.empty()) return;
  state.counters["overdraw"] =
      overdraw.fragments / (double(overdraw.frames) * double(kWidth) * double(kHeight));
  std::sort(ms.begin(), ms.end());
  const auto at = [&](double q) {
    return ms[std::min(ms.size() - 1, std::size_t(q * double(ms.size())))];
  };
  state.counters["p50_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["worst_ms"] = ms.back();
  state.counters["draws"] = renderer.LastFrameStats().drawCalls;
  state.counters["meshes"] = renderer.LastFrameStats().meshInstances;
  state.counters["triangles"] = renderer.LastFrameStats().triangles;
  state.counters["shadow_triangles"] = renderer.LastFrameStats().shadowTriangles;
}

void BM_LobbyFrame(benchmark::State& state) {
  auto drawn = StartDrawnGame(state);
  if (!drawn) return;
  for (int i = 0; i < 3; ++i) DrawMilliseconds(*drawn->renderer);  // warm: buffers grown
  Overdraw overdraw;
  std::vector<double> ms;
  ms.reserve(4096);
  const std::uint64_t allocationsBefore = bench::AllocationCount();
  for (auto _ : state) {
    const double frame = DrawMilliseconds(*drawn->renderer);
    state.SetIterationTime(frame / 1000.0);
    if (ms.size() < ms.capacity()) ms.push_back(frame);
    overdraw.Add(*drawn->renderer);
  }
  bench::ReportAllocationsPerIteration(state, "allocs/frame", allocationsBefore);
  ReportFrames(state, ms, *drawn->renderer, overdraw);
  SaveImage(*drawn, "lobby.png");
}
BENCHMARK(BM_LobbyFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_RunFrame(benchmark::State& state) {
  auto drawn = StartDrawnGame(state);
  if (!drawn) return;
  bool complete = false;
  auto subscription = Hub::LevelComplete.Subscribe([&] { complete = true; });
  SignalExt::Fire(Hub::GameStarted);
  std::vector<double> ms;
  ms.reserve(kRunFrames);
  Overdraw overdraw;
  bool saved = false;
  for (auto _ : state) {
    if (!complete) drawn->game->Step();
    const double frame = DrawMilliseconds(*drawn->renderer);
    state.SetIterationTime(frame / 1000.0);
    if (!complete) {
      ms.push_back(frame);
      overdraw.Add(*drawn->renderer);
    }
    if (!saved && ms.size() == 150) {  // two and a half seconds in: the body among the gates
      SaveImage(*drawn, "run.png");
      saved = true;
    }
  }
  state.counters["run_frames"] = double(ms.size());
  ReportFrames(state, ms, *drawn->renderer, overdraw);
}
BENCHMARK(BM_RunFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRunFrames);

}  // namespace

BENCHMARK_MAIN();
