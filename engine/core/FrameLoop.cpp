/*
 * Runs one frame as a fixed sequence in which hooks, scene work, routines and delayed calls each
 * have their place. Modules subscribe to slots through AddHook, and RunFrame fires each slot with
 * the frame's time, or with the fixed step for the two physics slots. The slots and the physics
 * time still owed live in one shared state that carries over from frame to frame.
 */
#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <stdexcept>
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

// Counts on Render being the last enumerator; a slot added after it would index past the arrays.
constexpr int kSlotCount = static_cast<int>(FrameSlot::Render) + 1;
constexpr const char* kSlotNames[] = {
    "Input",     "UiEvents", "PhysicsSimulation", "PhysicsEvents", "Tweens",
    "Animation", "Effects",  "DebugLineExpiry",   "LateSystems",   "Render"};
// This checks the number of names, not their order, which must follow the enum by hand.
static_assert(std::size(kSlotNames) == static_cast<std::size_t>(kSlotCount),
              "one name per frame slot");

struct LoopState {
  Subject<float> slots[kSlotCount];
  double accumulator = 0.0;
  int stepsLastFrame = 0;
};

// Built on first use, so a hook can be added before any frame has run.
LoopState& State() {
  static LoopState state;
  return state;
}

void RunSlot(FrameSlot slot, float deltaTime) {
  State().slots[static_cast<int>(slot)].OnNext(deltaTime);
}

}  // namespace

Subscription FrameLoop::AddHook(FrameSlot slot, Hook hook) {
  const char* name = kSlotNames[static_cast<int>(slot)];
  if (!hook)
    throw std::invalid_argument(std::string("FrameLoop::AddHook: the hook for the ") + name +
                                " slot is empty");
  // Each hook is guarded on its own: a module that fails must take neither the frame nor the
  // slot's other modules down with it.
  return State().slots[static_cast<int>(slot)].Subscribe([name,
                                                          hook = std::move(hook)](const float& dt) {
    try {
      hook(dt);
    } catch (...) {
      Log::Error(std::string("FrameLoop:: ") + name + " Unhandled ex:: " + CurrentFailureText());
    }
  });
}

void FrameLoop::RunFrame(float deltaTime, double realTime) {
  // Written so that a NaN fails too: game time, tweens and physics would all take it in.
  assert(deltaTime >= 0.f && deltaTime <= kMaxFrameSeconds &&
         "FrameLoop::RunFrame: the frame time must be 0 to kMaxFrameSeconds seconds; a "
         "negative, NaN or huge one is a fault of the host's clock (milliseconds for seconds?)");
  LoopState& s = State();
  Scene& scene = Scene::Current();
  Time::BeginFrame(deltaTime, realTime);
  RunSlot(FrameSlot::Input, deltaTime);
  RunSlot(FrameSlot::UiEvents, deltaTime);

  scene.RunPendingStarts();

  constexpr double kStep = Time::kFixedDeltaTime;
  // A 0.5 s frame adds 1/3 s here and the rest is dropped for physics, while Time::BeginFrame was
  // still given the full 0.5 s.
  s.accumulator +=
      std::min(static_cast<double>(deltaTime), static_cast<double>(kMaxPhysicsCatchUp));
  s.stepsLastFrame = 0;
  // The small tolerance keeps 1/60 s frames from drifting a step late through rounding.
  while (s.accumulator >= kStep - 1e-7) {
    // With the tolerance this can leave a tiny negative rest: starting 5e-8 short of a step leaves
    // -5e-8, which the next frame pays back, so no time is gained. Whatever is left below a step
    // also waits for the next frame.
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
  // Placed after the engine updates, so a zero-delay Invoke made in an Update runs in this same
  // frame, while one made by a routine resumed on the next line waits for the following frame.
  DelayedCalls::Instance().RunDue(Time::GameTime());
  RoutineScheduler::Instance().ResumeFrame(Time::GameTime());
  RunSlot(FrameSlot::Tweens, deltaTime);
  RunSlot(FrameSlot::Animation, deltaTime);
  RunSlot(FrameSlot::Effects, deltaTime);
  RunSlot(FrameSlot::DebugLineExpiry, deltaTime);

  MicroRoutines::Run(MicroPhase::Late);
  RunSlot(FrameSlot::LateSystems, deltaTime);

  // Comes after the late systems, so these can still meet objects whose destruction is pending,
  // and before Render, so drawing does not.
  scene.FlushDestroyed();
  RunSlot(FrameSlot::Render, deltaTime);
  RoutineScheduler::Instance().ResumeEndOfFrame();
}

int FrameLoop::PhysicsStepsLastFrame() { return State().stepsLastFrame; }

void FrameLoop::Reset() {
  // Clears the owed physics time and the step count; hooks stay subscribed until their own
  // subscriptions end.
  State().accumulator = 0.0;
  State().stepsLastFrame = 0;
}

}  // namespace engine
