// One physics step of a populated stage whose runner steers, and a layer-masked ray cast, each
// beside the same work done straight on Bullet with the same pairs. Run from a Release build;
// the ratios are printed at the end (with --benchmark_repetitions, of the median and fastest).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/physics/EngineStage.h"
#include "bench/physics/RawStage.h"
#include "bench/physics/StageLayout.h"
#include "bench/support/AllocationCounter.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/BulletAllocationCounter.h"

namespace physicsbench {
namespace {

constexpr int kWarmUpSteps = 2 * static_cast<int>(kTrackLength / kRunnerStep);  // two laps
constexpr float kRayLength = 250.f;

struct RayCase {
  const char* name;
  glm::vec3 from;
  glm::vec3 direction;
  int layer;
};
// The merge pick ray from the lobby camera onto a body, and a ray down the track into a row.
const RayCase kRays[] = {
    {"Pick",
     {0.f, 12.f, -16.f},
     glm::normalize(glm::vec3(0.f, 0.8f, -6.f) - glm::vec3(0.f, 12.f, -16.f)),
     kBodyLayer},
    {"Track", {0.5f, 1.1f, -1.f}, {0.f, 0.f, 1.f}, kEnemyLayer},
};

// Allocations per iteration, as counters: operator new and Bullet's own allocator.
class AllocationCounters {
 public:
  AllocationCounters()
      : _news(bench::AllocationCount()), _bullet(testsupport::BulletAllocationCount()) {}
  void Report(benchmark::State& state) const {
    // Both read before either counter is added: adding one allocates.
    const auto news = static_cast<double>(bench::AllocationCount() - _news);
    const auto bullet = static_cast<double>(testsupport::BulletAllocationCount() - _bullet);
    state.counters["allocs/op"] = benchmark::Counter(news, benchmark::Counter::kAvgIterations);
    state.counters["bullet_allocs/op"] =
        benchmark::Counter(bullet, benchmark::Counter::kAvgIterations);
  }

 private:
  std::uint64_t _news, _bullet;
};

// The broadphase pairs after the warm-up, with the runner back at the start: both worlds
// must show the same number.
int Pairs(btDiscreteDynamicsWorld& world) { return world.getPairCache()->getNumOverlappingPairs(); }

void BM_StepRawBullet(benchmark::State& state) {
  RawStage stage;
  for (int i = 0; i < kWarmUpSteps; ++i) stage.Step();
  const int pairs = Pairs(stage.World());
  const AllocationCounters allocations;
  for (auto _ : state) stage.Step();
  allocations.Report(state);
  state.counters["pairs"] = pairs;
}
BENCHMARK(BM_StepRawBullet);

void BM_StepEngine(benchmark::State& state) {
  EngineStage stage;
  for (int i = 0; i < kWarmUpSteps; ++i) stage.Step();
  const int pairs = Pairs(engine::physics::PhysicsWorld::Get().Bullet());
  const int entersBefore = stage.Enters();
  const AllocationCounters allocations;
  for (auto _ : state) stage.Step();
  allocations.Report(state);
  state.counters["pairs"] = pairs;
  state.counters["enters/op"] = benchmark::Counter(
      static_cast<double>(stage.Enters() - entersBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StepEngine);

void BM_RaycastRawBullet(benchmark::State& state) {
  const RayCase& ray = kRays[state.range(0)];
  state.SetLabel(ray.name);
  RawStage stage;
  stage.Step();
  const btVector3 from(ray.from.x, ray.from.y, ray.from.z);
  const glm::vec3 end = ray.from + ray.direction * kRayLength;
  const btVector3 to(end.x, end.y, end.z);
  const auto cast = [&] {
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    result.m_collisionFilterMask = RawStage::LayerBit(ray.layer);
    stage.World().rayTest(from, to, result);
    return result;
  };
  cast();  // Bullet sizes its traversal stack on the first cast
  const AllocationCounters allocations;
  for (auto _ : state) {
    const auto result = cast();
    if (!result.hasHit()) state.SkipWithError("the raw ray missed");
    benchmark::DoNotOptimize(result.m_hitPointWorld);
  }
  allocations.Report(state);
}
BENCHMARK(BM_RaycastRawBullet)->Arg(0)->Arg(1);

void BM_RaycastEngine(benchmark::State& state) {
  const RayCase& ray = kRays[state.range(0)];
  state.SetLabel(ray.name);
  EngineStage stage;
  stage.Step();
  const engine::Ray cast{ray.from, ray.direction};
  const engine::LayerMask mask = engine::LayerMask::FromLayer(ray.layer);
  engine::RaycastHit hit;
  engine::Physics::Raycast(cast, hit, kRayLength, mask);  // as for the raw cast
  const AllocationCounters allocations;
  for (auto _ : state) {
    if (!engine::Physics::Raycast(cast, hit, kRayLength, mask))
      state.SkipWithError("the ray missed");
    benchmark::DoNotOptimize(hit);
  }
  allocations.Report(state);
}
BENCHMARK(BM_RaycastEngine)->Arg(0)->Arg(1);

// Prints the usual table, then each engine benchmark's time against its raw Bullet twin: the
// median and the fastest of the runs (one run each without --benchmark_repetitions).
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      std::vector<double>& times = _seconds[run.run_name.str()];
      if (run.run_type == Run::RT_Iteration && run.iterations > 0)
        times.push_back(run.cpu_accumulated_time / static_cast<double>(run.iterations));
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios() {
    Ratio("physics step", "BM_StepEngine", "BM_StepRawBullet", 1.15);
    Ratio("ray cast Pick", "BM_RaycastEngine/0", "BM_RaycastRawBullet/0", 1.2);
    Ratio("ray cast Track", "BM_RaycastEngine/1", "BM_RaycastRawBullet/1", 1.2);
  }

 private:
  struct Summary {
    double median, minimum;
  };

  static Summary Summarize(std::vector<double>& times) {
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    return {n % 2 ? times[n / 2] : 0.5 * (times[n / 2 - 1] + times[n / 2]), times.front()};
  }

  void Ratio(const char* what, const std::string& ours, const std::string& raw, double goal) {
    const auto a = _seconds.find(ours), b = _seconds.find(raw);
    if (a == _seconds.end() || b == _seconds.end()) return;  // filtered out
    if (a->second.empty() || b->second.empty()) {
      std::printf(
          "ratio %-16s needs the single runs, which the --benchmark_*_aggregates_only flags hide\n",
          what);
      return;
    }
    const Summary engine = Summarize(a->second), bullet = Summarize(b->second);
    const double median = engine.median / bullet.median;
    std::printf(
        "ratio %-16s engine / raw Bullet = %.3f median, %.3f fastest, of %zu runs (goal at most "
        "%.2f): %s\n",
        what, median, engine.minimum / bullet.minimum, std::min(a->second.size(), b->second.size()),
        goal, median <= goal ? "met" : "NOT met");
  }

  // Per benchmark that ran: each single run's CPU seconds per iteration.
  std::map<std::string, std::vector<double>> _seconds;
};

}  // namespace
}  // namespace physicsbench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  physicsbench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
