// Component lookups as the frame makes them: a final type found at the end of an object's
// components, a final type that is missing, and a base class that needs the cast.

#include <benchmark/benchmark.h>

#include "engine/core/HeadlessHost.h"
#include "engine/core/Scene.h"

namespace {

class Shape : public engine::Component {};
class Ring final : public Shape {};
class Spin final : public engine::Component {};
class Glow final : public engine::Component {};
class Tilt final : public engine::Component {};
class Sway final : public engine::Component {};

template <class T>
void BM_GetComponent(benchmark::State& state) {
  engine::HeadlessHost host;
  host.Start(nullptr);
  engine::SceneObject& object = engine::Scene::Current().CreateObject("Holder");
  object.AddComponent<Spin>();
  object.AddComponent<Glow>();
  object.AddComponent<Tilt>();
  object.AddComponent<Ring>();
  for (auto _ : state) benchmark::DoNotOptimize(object.GetComponent<T>());
}
BENCHMARK(BM_GetComponent<Ring>)->Name("BM_GetComponent/final_last");
BENCHMARK(BM_GetComponent<Sway>)->Name("BM_GetComponent/final_missing");
BENCHMARK(BM_GetComponent<Shape>)->Name("BM_GetComponent/base_class");

}  // namespace

BENCHMARK_MAIN();
