// One physics step of a populated stage, and a layer-masked ray cast, each beside the same
// work done straight on Bullet. Run from a Release build; the ratios are printed at the end.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench/physics/BulletAllocationCounter.h"
#include "bench/physics/EngineStage.h"
#include "bench/physics/RawStage.h"
#include "bench/physics/StageLayout.h"
#include "bench/support/AllocationCounter.h"
#include "engine/physics/Physics.h"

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
  AllocationCounters() : _news(bench::AllocationCount()), _bullet(BulletAllocationCount()) {}
  void Report(benchmark::State& state) const {
    state.counters["allocs/op"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - _news), benchmark::Counter::kAvgIterations);
    state.counters["bullet_allocs/op"] = benchmark::Counter(
        static_cast<double>(BulletAllocationCount() - _bullet), benchmark::Counter::kAvgIterations);
  }

 private:
  std::uint64_t _news, _bullet;
};

void BM_StepRawBullet(benchmark::State& state) {
  RawStage stage;
  for (int i = 0; i < kWarmUpSteps; ++i) stage.Step();
  const AllocationCounters allocations;
  for (auto _ : state) stage.Step();
  allocations.Report(state);
}
BENCHMARK(BM_StepRawBullet);

void BM_StepEngine(benchmark::State& state) {
  EngineStage stage;
  for (int i = 0; i < kWarmUpSteps; ++i) stage.Step();
  const int entersBefore = stage.Enters();
  const AllocationCounters allocations;
  for (auto _ : state) stage.Step();
  allocations.Report(state);
  state.counters["enters/op"] = benchmark::Counter(
      static_cast<double>(stage.Enters() - entersBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StepEngine);

// The same with a finger on the joystick: the runner's model turns a little every step.
void BM_StepEngineSteering(benchmark::State& state) {
  EngineStage stage;
  float degrees = 2.5f;
  const auto step = [&] {
    stage.Steer(degrees = -degrees);
    stage.Step();
  };
  for (int i = 0; i < kWarmUpSteps; ++i) step();
  const AllocationCounters allocations;
  for (auto _ : state) step();
  allocations.Report(state);
}
BENCHMARK(BM_StepEngineSteering);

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
    result.m_collisionFilterMask = 1 << ray.layer;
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

// Prints the usual table, then each engine benchmark's time against its raw Bullet twin.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (!run.error_occurred) _times[run.benchmark_name()] = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios() const {
    Ratio("physics step", "BM_StepEngine", "BM_StepRawBullet", 1.15);
    Ratio("ray cast Pick", "BM_RaycastEngine/0", "BM_RaycastRawBullet/0", 1.2);
    Ratio("ray cast Track", "BM_RaycastEngine/1", "BM_RaycastRawBullet/1", 1.2);
  }

 private:
  void Ratio(const char* what, const std::string& ours, const std::string& raw, double goal) const {
    const auto a = _times.find(ours), b = _times.find(raw);
    if (a == _times.end() || b == _times.end() || b->second <= 0.0) return;
    const double ratio = a->second / b->second;
    std::printf("ratio %-16s engine / raw Bullet = %.3f (goal at most %.2f): %s\n", what, ratio,
                goal, ratio <= goal ? "met" : "NOT met");
  }

  std::map<std::string, double> _times;
};

}  // namespace
}  // namespace physicsbench

int main(int argc, char** argv) {
  physicsbench::CountBulletAllocations();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  physicsbench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
