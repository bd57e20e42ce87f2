// Take and return on a warm pool, beside the floor any free list pays: a std::vector pop and
// push of the same elements. Both should be flat across pool sizes and allocate nothing.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticServices.h"
#include "engine/core/Template.h"
#include "framework/pooling/GenericPooler.h"
#include "framework/pooling/PoolingExt.h"

namespace {

// Commissioning and decommissioning do nothing, so only the pool's own work is measured.
class BenchElement final : public IGenericPoolElement {
 public:
  bool IsAvailable() const override { return false; }
  void Commission() override {}
  void Decommission() override { PoolingExt::ReturnToPool(*this); }
};

const engine::Template& BenchTemplate() {
  static const engine::Template source{
      "Bench Element", [](engine::SceneObject& root) { root.AddComponent<BenchElement>(); }};
  return source;
}

// A scene with a generic pooler whose pool for the template holds `size` waiting copies.
GenericPool& WarmPool(int size) {
  engine::ResetStaticServices();
  engine::Scene::Current().CreateObject("Pools").AddComponent<GenericPooler>();
  PoolingExt::SustainPool(BenchTemplate(), size, {});
  return *PoolingExt::GenericPooler()->PoolFor(BenchTemplate());
}

void BM_PoolTakeAndReturn(benchmark::State& state) {
  WarmPool(static_cast<int>(state.range(0)));
  const engine::Template& source = BenchTemplate();
  PoolingExt::ReturnToPool(PoolingExt::Pool<BenchElement>(source));  // grows the in-use list once
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    BenchElement& element = PoolingExt::Pool<BenchElement>(source);
    benchmark::DoNotOptimize(&element);
    PoolingExt::ReturnToPool(element);
  }
  bench::ReportAllocationsPerIteration(state, "allocs/op", before);
  engine::ResetStaticServices();
}
BENCHMARK(BM_PoolTakeAndReturn)->Arg(1)->Arg(64)->Arg(4096);

void BM_VectorPopAndPush(benchmark::State& state) {
  GenericPool& pool = WarmPool(static_cast<int>(state.range(0)));
  std::vector<IGenericPoolElement*> elements = pool.AvailableElements();
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    IGenericPoolElement* element = elements.back();
    elements.pop_back();
    benchmark::DoNotOptimize(element);
    elements.push_back(element);
    benchmark::ClobberMemory();  // keep the pop and push from folding away
  }
  bench::ReportAllocationsPerIteration(state, "allocs/op", before);
  engine::ResetStaticServices();
}
BENCHMARK(BM_VectorPopAndPush)->Arg(1)->Arg(64)->Arg(4096);

}  // namespace

BENCHMARK_MAIN();
