#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <string>

#include "engine/core/DelayedCalls.h"
#include "engine/core/FailureText.h"
#include "engine/core/Log.h"
#include "engine/core/MicroRoutines.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Subject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr int kSlotCount = 6;
constexpr const char* kSlotNames[kSlotCount] = {
    "Input", "PhysicsSimulation", "PhysicsEvents", "FrameSystems", "LateSystems", "Render"};

struct LoopState {
  Subject<float> slots[kSlotCount];
  double accumulator = 0.0;
  int stepsLastFrame = 0;
};

LoopState& State() {
  static LoopState state;
  return state;
}

// A module that fails must not take the frame down with it.
void RunSlot(FrameSlot slot, float deltaTime) {
  try {
    State().slots[static_cast<int>(slot)].OnNext(deltaTime);
  } catch (...) {
    Log::Error(std::string("FrameLoop:: ") + kSlotNames[static_cast<int>(slot)] +
               " Unhandled ex:: " + CurrentFailureText());
  }
}

}  // namespace

Subscription FrameLoop::AddHook(FrameSlot slot, Hook hook) {
  return State().slots[static_cast<int>(slot)].Subscribe(
      [hook = std::move(hook)](const float& dt) { hook(dt); });
}

void FrameLoop::RunFrame(float deltaTime, double realTime) {
  LoopState& s = State();
  Scene& scene = Scene::Current();
  Time::BeginFrame(deltaTime, realTime);
  RunSlot(FrameSlot::Input, deltaTime);

  scene.RunPendingStarts();

  constexpr double kStep = Time::kFixedDeltaTime;
  s.accumulator +=
      std::min(static_cast<double>(deltaTime), static_cast<double>(kMaxPhysicsCatchUp));
  s.stepsLastFrame = 0;
  // The small tolerance keeps 1/60 s frames from drifting a step late through rounding.
  while (s.accumulator >= kStep - 1e-7) {
    s.accumulator -= kStep;
    ++s.stepsLastFrame;
    Time::AdvancePhysicsStep();
    MicroRoutines::Run(MicroPhase::PhysicsStep);
    RunSlot(FrameSlot::PhysicsSimulation, Time::kFixedDeltaTime);
    RunSlot(FrameSlot::PhysicsEvents, Time::kFixedDeltaTime);
    RoutineScheduler::Instance().ResumePhysicsStep();
  }

  MicroRoutines::Run(MicroPhase::Frame);
  scene.RunEngineUpdates();
  DelayedCalls::Instance().RunDue(Time::GameTime());
  RoutineScheduler::Instance().ResumeFrame(Time::GameTime());
  RunSlot(FrameSlot::FrameSystems, deltaTime);

  MicroRoutines::Run(MicroPhase::Late);
  RunSlot(FrameSlot::LateSystems, deltaTime);

  scene.FlushDestroyed();
  RunSlot(FrameSlot::Render, deltaTime);
  RoutineScheduler::Instance().ResumeEndOfFrame();
}

int FrameLoop::PhysicsStepsLastFrame() { return State().stepsLastFrame; }

void FrameLoop::Reset() {
  State().accumulator = 0.0;
  State().stepsLastFrame = 0;
}

}  // namespace engine
