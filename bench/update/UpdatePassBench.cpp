// One frame pass of the UpdateSystem over 1,000 updatables, beside the plain loop of virtual
// calls over a vector that it can at best match.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/update/PlainUpdateLoop.h"
#include "engine/core/Application.h"
#include "engine/core/MicroRoutines.h"
#include "engine/core/Time.h"
#include "framework/update/InstallUpdateSystems.h"
#include "framework/update/UpdateSystemExt.h"

namespace {

constexpr int kUpdatables = 1000;

// The work is one float addition, so the cost of reaching and calling each element dominates the
// timing.
class Accumulator final : public IUpdatable {
 public:
  void OnSystemUpdate(float deltaTime) override { _total += deltaTime; }

 private:
  float _total = 0.f;
};

// Each element is its own heap object, so both benchmarks follow a pointer per call and the
// addresses stay valid when the vector is moved.
std::vector<std::unique_ptr<Accumulator>> MakeUpdatables() {
  std::vector<std::unique_ptr<Accumulator>> updatables;
  for (int i = 0; i < kUpdatables; ++i) updatables.push_back(std::make_unique<Accumulator>());
  return updatables;
}

// Drives the pass without a host: it installs the systems, runs the startup hooks, sets the frame
// time and then registers the updatables. Only the repeated Frame phase is timed.
void BM_UpdateSystemPass(benchmark::State& state) {
  auto updatables = MakeUpdatables();
  InstallUpdateSystems();
  engine::Application::RunStartupHooks(engine::StartupStage::AfterFirstScene);
  // Sets one frame time for all passes, equal to the delta the baseline passes by hand.
  engine::Time::BeginFrame(1.f / 60.f, 0.0);
  for (auto& u : updatables) UpdateSystemExt::StartUpdate(*u);
  engine::MicroRoutines::Run(engine::MicroPhase::Frame);  // joins the list; steady from here
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) engine::MicroRoutines::Run(engine::MicroPhase::Frame);
  bench::ReportAllocationsPerIteration(state, "allocs_per_pass", before);
  // The updatables are stopped and one more pass is run while they still exist; they are freed
  // when the function returns.
  for (auto& u : updatables) UpdateSystemExt::StopUpdate(*u);
  engine::MicroRoutines::Run(engine::MicroPhase::Frame);
}

void BM_VirtualCallLoopBaseline(benchmark::State& state) {
  auto owned = MakeUpdatables();
  // The pointer list is built before the count is read, and the owning vector outlives it.
  std::vector<IUpdatable*> updatables;
  for (auto& u : owned) updatables.push_back(u.get());
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) PlainUpdateLoop(updatables, 1.f / 60.f);
  bench::ReportAllocationsPerIteration(state, "allocs_per_pass", before);
}

BENCHMARK(BM_UpdateSystemPass);
BENCHMARK(BM_VirtualCallLoopBaseline);

}  // namespace

BENCHMARK_MAIN();
