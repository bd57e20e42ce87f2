/*
 * Measures physics time with two frame hooks, one noting the time before the step and one adding
 * the elapsed nanoseconds and counting the step after it.
 */
#include "bench/game/PhysicsStepClock.h"

#include <cassert>

#include "engine/core/FrameLoop.h"
#include "engine/physics/PhysicsWorld.h"

namespace gamebench {
namespace {

PhysicsStepClock* g_clock = nullptr;

}  // namespace

PhysicsStepClock::PhysicsStepClock() {
  assert(!g_clock && "PhysicsStepClock: make one per process");
  g_clock = this;
  _start = engine::FrameLoop::AddHook(engine::FrameSlot::PhysicsSimulation,
                                      [this](float) { _stepStart = Clock::now(); });
  // The world's own hooks come now, between the two.
  engine::physics::PhysicsWorld::Get();
  // Both hooks capture this, so the clock must stay where it was made while they are subscribed.
  _end = engine::FrameLoop::AddHook(engine::FrameSlot::PhysicsEvents, [this](float) {
    _nanoseconds +=
        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - _stepStart).count();
    ++_steps;
  });
}

PhysicsStepClock& PhysicsStepClock::Get() {
  assert(g_clock && "PhysicsStepClock: make it first thing in main");
  return *g_clock;
}

}  // namespace gamebench
