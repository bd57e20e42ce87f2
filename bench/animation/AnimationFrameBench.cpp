// One frame of a populated stage's animation and effects: 40 idling enemy figures, 4 running
// bodies, a confetti shower and a fever trail. Reports heap allocations per frame, which must
// be zero once the effects' buffers are warm.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/AllocationCounter.h"
#include "engine/animation/Animator.h"
#include "engine/core/HeadlessHost.h"
#include "engine/core/Scene.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"

namespace {

using Motion = engine::ProceduralMotion::Motion;

// One controller is shared by all the figures. Its only transition leaves Idle when "speed" is
// greater than 0, so the number given to Figure picks the motion: 0 stays in Idle, 1 goes on to
// Run.
std::shared_ptr<const engine::AnimatorController> Controller() {
  using engine::AnimatorConditionMode;
  return std::make_shared<engine::AnimatorController>(engine::AnimatorControllerDesc{
      .name = "figure",
      .parameters = {{.name = "speed"}},
      .layers =
          {{.states =
                {{.name = "Idle", .length = 2.f, .motion = Motion::Idle},
                 {.name = "Run", .length = 0.5f, .speedParameter = "speed", .motion = Motion::Run}},
            .transitions = {{.from = "Idle",
                             .to = "Run",
                             .conditions = {{"speed", AnimatorConditionMode::Greater, 0.f}}}}}},
  });
}

// Makes seven objects: a root carrying the Animator, a body below it and five parts below the
// body. The 44 figures of the frame benchmark thus come to 308 objects.
void Figure(engine::Scene& scene, const std::shared_ptr<const engine::AnimatorController>& c,
            float speed) {
  auto& root = scene.CreateObject("Figure");
  auto& body = scene.CreateObject("Body", &root);
  for (const char* part : {"Head", "ArmL", "ArmR", "LegL", "LegR"}) scene.CreateObject(part, &body);
  root.AddComponent<engine::Animator>(c).SetFloat(engine::Animator::StringToHash("speed"), speed);
}

void BM_AnimationAndEffectsFrame(benchmark::State& state) {
  engine::HeadlessHost host;
  host.Start(nullptr);
  // The scene is fetched once the host has started; no composer was given, so the load is what is
  // created below.
  engine::Scene& scene = engine::Scene::Current();
  const auto controller = Controller();
  for (int i = 0; i < 40; ++i) Figure(scene, controller, 0.f);
  for (int i = 0; i < 4; ++i) Figure(scene, controller, 1.f);

  // The numbers keep the shower under its cap: 300 a second living at most 1.5 s are up to 450
  // particles, and a burst of 100 makes 550 of the 600 allowed.
  auto& confetti = scene.CreateObject("Confetti")
                       .AddComponent<engine::ParticleSystem>(
                           engine::ParticleSystemDesc{.looping = true,
                                                      .startLifetime = {0.5f, 1.5f},
                                                      .gravityModifier = 1.f,
                                                      .rateOverTime = 300.f,
                                                      .bursts = {{.count = 100}},
                                                      .maxParticles = 600});
  confetti.Play();
  auto& runner = scene.CreateObject("Runner");
  runner.AddComponent<engine::TrailRenderer>();
  host.Step(120);  // warm: buffers at their steady size

  std::uint64_t allocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    // The runner moves in each frame so that the trail has a new stretch to draw. The move comes
    // before the first reading of the counter, so the count covers the host's step alone.
    runner.transform().Translate({0.f, 0.f, 0.2f});
    const std::uint64_t before = bench::AllocationCount();
    host.Step();
    allocations += bench::AllocationCount() - before;
    ++frames;
  }
  // This is an average: 3 allocations in 1000 frames show as 0.003, so a figure above zero means
  // that some frame allocated.
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
  // The count after the last frame shows that the particle load was really there.
  state.counters["particles"] = confetti.ParticleCount();
}
BENCHMARK(BM_AnimationAndEffectsFrame);

// The pose alone, over a cycle of each moving state: what every animated figure pays per frame.
void BM_ProceduralPose(benchmark::State& state) {
  const auto motion = static_cast<Motion>(state.range(0));
  float phase = 0.f;
  for (auto _ : state) {
    // Without this the compiler could drop the call, as nothing else uses the pose.
    benchmark::DoNotOptimize(engine::ProceduralMotion::Evaluate(motion, phase));
    // The phase varies so that no single pose is timed over and over: 77 steps of 0.013 reach
    // 1.001, then it starts again from 0.
    phase = phase < 1.f ? phase + 0.013f : 0.f;
  }
}
// Each Arg is a run of its own, read back through state.range(0) as the motion.
BENCHMARK(BM_ProceduralPose)
    ->ArgName("motion")
    ->Arg(static_cast<int>(Motion::Idle))
    ->Arg(static_cast<int>(Motion::Run))
    ->Arg(static_cast<int>(Motion::FallBackward))
    ->Arg(static_cast<int>(Motion::TurnLeft));

}  // namespace

// This defines main, so it must stand outside the unnamed namespace.
BENCHMARK_MAIN();
