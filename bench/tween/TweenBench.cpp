/*
 * Measures the time and heap allocations of one frame of a headless host whose scene is full of
 * looping tweens and faders. The scene is built in the start callback, the faders are set going,
 * and a warm-up runs before the timed loop, so that loop sees only steady-state frames. The
 * allocation counter is read between the warm-up and the loop, which keeps setup costs out of the
 * reported figure.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/HeadlessHost.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "framework/update/InstallUpdateSystems.h"
#include "game/ui/tweeners/ABCanvasFader.h"

namespace {

// One frame of a busy screen: 100 endless tweens (scales, sizes, alphas) and 20 canvas
// faders looping between their states, through the whole headless frame loop.
void BM_TweenFrame(benchmark::State& state) {
  engine::Log::SetStandardErrorSink(false);
  engine::HeadlessHost host;
  InstallUpdateSystems();
  std::vector<ABCanvasFader*> faders;
  host.Start([&](engine::Scene& scene) {
    for (int i = 0; i < 100; ++i) {
      engine::SceneObject& object = scene.CreateObject("Tweened");
      auto& rect = object.AddComponent<engine::UiRect>();
      auto& group = object.AddComponent<engine::UiGroup>();
      // Durations run from 0.5 s to 1.49 s, so the tweens reach their loop ends on different
      // frames instead of all at once.
      const float seconds = 0.5f + 0.01f * static_cast<float>(i);
      switch (i % 3) {
        case 0:
          engine::Tweens::ScaleTo(object.transform(), glm::vec3(2.f), seconds)
              .SetLoops(-1, engine::LoopType::Yoyo);
          break;
        case 1:
          engine::Tweens::SizeTo(rect, {300.f, 40.f}, seconds)
              .SetLoops(-1)
              .SetEase(engine::Ease::InOutBack);
          break;
        default:
          engine::Tweens::AlphaTo(group, 0.f, seconds)
              .SetLoops(-1, engine::LoopType::Yoyo)
              .SetEase(engine::Ease::OutSine);
          break;
      }
    }
    for (int i = 0; i < 20; ++i) {
      engine::SceneObject& object = scene.CreateObject("Faded");
      // The group is added while the wiring is built, so it already exists when the fader is
      // added.
      faders.push_back(&object.AddComponent<ABCanvasFader>(
          ABCanvasFader::Wiring{.cg = &object.AddComponent<engine::UiGroup>(),
                                .cgGO = &object,
                                .tweenType = i % 2 ? TweenType::Lerp : TweenType::MoveTowards,
                                .durationSpeedToB = 2.f + 0.1f * static_cast<float>(i),
                                .loop = true}));
    }
  });
  for (ABCanvasFader* fader : faders) fader->DoB();
  host.Step(600);  // every buffer and list at its working size

  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) host.Step();
  bench::ReportAllocationsPerIteration(state, "allocs_per_frame", before);
  // The sink setting belongs to the log, not to the host, so it has to be turned back on by hand.
  engine::Log::SetStandardErrorSink(true);
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
