#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "bench/support/AllocationCounter.h"
#include "framework/utility/text/StringCache.h"

namespace {

constexpr int kNumbers = 1000;  // the wallet and level labels see a few hundred distinct values

// A hit: the number was seen before. Reported: time per lookup and allocations per lookup.
void BM_StringCacheHit(benchmark::State& state) {
  for (int i = 0; i < kNumbers; ++i) Utility::StringCache::CachedString(i);
  int value = 0;
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(&Utility::StringCache::CachedString(value));
    value = value + 1 == kNumbers ? 0 : value + 1;
  }
  const auto allocations = static_cast<double>(bench::AllocationCount() - before);
  state.counters["allocs/op"] =
      benchmark::Counter(allocations / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_StringCacheHit);

// The yardstick: a plain find in a standard map of the same numbers.
void BM_PlainUnorderedMapFind(benchmark::State& state) {
  std::unordered_map<std::int64_t, std::string> map;
  for (int i = 0; i < kNumbers; ++i) map.emplace(i, std::to_string(i));
  int value = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(&map.find(value)->second);
    value = value + 1 == kNumbers ? 0 : value + 1;
  }
}
BENCHMARK(BM_PlainUnorderedMapFind);

}  // namespace
