#pragma once

#include <functional>

#include "engine/core/Subscription.h"

namespace engine {

// Places in the frame where the engine's modules plug their work, in frame order.
enum class FrameSlot {
  Input,              // 1. poll pointer and joystick
  PhysicsSimulation,  // 3. each physics step, after the physics-step micro-routines
  PhysicsEvents,      // 3. each physics step, trigger callbacks after the simulation
  FrameSystems,       // 4. after delayed calls and routines: tweens, animation, effects
  LateSystems,        // 5. after the late micro-routines: the camera brain
  Render,             // 7. after deferred destruction (windowed only)
};

// One frame, in this order:
//  1. time advances, input is polled;
//  2. pending Start calls, in creation order;
//  3. zero or more physics steps of Time::kFixedDeltaTime: physics-step micro-routines, the
//     simulation, trigger callbacks, routines waiting for a physics step;
//  4. frame micro-routines (the update systems), the engine's per-component updates, delayed
//     calls and routines due, then the frame systems;
//  5. late micro-routines, then the late systems;
//  6. deferred destruction;
//  7. rendering;
//  8. routines waiting for the end of the frame.
class FrameLoop {
 public:
  using Hook = std::function<void(float deltaTime)>;  // seconds: the frame's or the step's

  // Hooks of one slot run in the order they were added; the subscription removes the hook.
  static Subscription AddHook(FrameSlot slot, Hook hook);

  // Runs one frame of deltaTime seconds; realTime is the wall clock for RealTimeSinceStartup.
  static void RunFrame(float deltaTime, double realTime);

  static int PhysicsStepsLastFrame();
  static void Reset();

  // A frame longer than this runs the physics of this much time only, so a stall does not
  // snowball into ever more catch-up steps.
  static constexpr float kMaxPhysicsCatchUp = 1.f / 3.f;
};

}  // namespace engine
