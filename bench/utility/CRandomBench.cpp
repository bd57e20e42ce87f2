/*
 * Times single CRandom draws, a plain Next and a float Range, each on a generator seeded once
 * outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "framework/utility/random/CRandom.h"

namespace {

void BM_CRandomNext(benchmark::State& state) {
  Utility::CRandom random(42);
  for (auto _ : state) benchmark::DoNotOptimize(random.Next());
}
BENCHMARK(BM_CRandomNext);

void BM_CRandomRangeFloat(benchmark::State& state) {
  Utility::CRandom random(42);
  for (auto _ : state) benchmark::DoNotOptimize(random.Range(-1.f, 1.f));
}
BENCHMARK(BM_CRandomRangeFloat);

}  // namespace
