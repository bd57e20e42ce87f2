/*
 * Times Perlin GetValue01 at points moving along x, once without and once with a period argument
 * of 16.
 */
#include <benchmark/benchmark.h>

#include "framework/utility/noise/Perlin.h"

namespace {

void BM_PerlinGetValue01(benchmark::State& state) {
  double x = 0.1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Utility::Noise::Perlin::GetValue01(x, 2.7, 5.3));
    // Moves the sample point so that successive calls do not repeat the same input.
    x += 0.013;
  }
}
BENCHMARK(BM_PerlinGetValue01);

void BM_PerlinGetValue01WithPeriod(benchmark::State& state) {
  double x = 0.1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Utility::Noise::Perlin::GetValue01(x, 2.7, 5.3, 16));
    x += 0.013;
  }
}
BENCHMARK(BM_PerlinGetValue01WithPeriod);

}  // namespace
