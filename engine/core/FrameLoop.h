#pragma once

#include <functional>

#include "engine/core/Subscription.h"

namespace engine {

// Places in the frame where the engine's modules plug their work, in frame order. Each frame
// system has its own place, so the order in which they run is this list's, whatever the order
// in which a scene first used them.
enum class FrameSlot {
  Input,              // 1. poll pointer and joystick; reap finished link openers
  UiEvents,           // 1. after the poll: presses and clicks on the UI
  PhysicsSimulation,  // 3. each physics step, after the physics-step micro-routines
  PhysicsEvents,      // 3. each physics step, trigger callbacks after the simulation
  Tweens,             // 4. after delayed calls and routines, so a tween started there moves
  Animation,          // 4. after the tweens: animators pose their figures
  Effects,            // 4. after animation: particles and trails follow the posed objects
  DebugLineExpiry,    // 4. after the effects: debug lines of earlier frames that are due go
  LateSystems,        // 5. after the late micro-routines: the camera brain
  Render,             // 7. after deferred destruction (windowed only)
};

// One frame, in this order:
//  1. time advances, input is polled, the UI takes its events;
//  2. pending Start calls, in creation order;
//  3. zero or more physics steps of Time::kFixedDeltaTime: physics-step micro-routines, the
//     simulation, trigger callbacks, routines waiting for a physics step;
//  4. frame micro-routines (the update systems), the engine's per-component updates, delayed
//     calls and routines due, then tweens, animation, effects and debug-line expiry;
//  5. late micro-routines, then the late systems;
//  6. deferred destruction;
//  7. rendering;
//  8. routines waiting for the end of the frame.
class FrameLoop {
 public:
  using Hook = std::function<void(float deltaTime)>;  // seconds: the frame's or the step's

  // Hooks of one slot run in the order they were added; the subscription removes the hook.
  // A hook that throws is logged with its slot's name and the slot's other hooks still run.
  // An empty hook is refused with std::invalid_argument.
  static Subscription AddHook(FrameSlot slot, Hook hook);

  // Runs one frame of deltaTime seconds, 0 to kMaxFrameSeconds (asserted: anything else is a
  // host's clock fault); realTime is the wall clock for RealTimeSinceStartup.
  static void RunFrame(float deltaTime, double realTime);

  static int PhysicsStepsLastFrame();
  static void Reset();

  // A frame longer than this runs the physics of this much time only, so a stall does not
  // snowball into ever more catch-up steps.
  static constexpr float kMaxPhysicsCatchUp = 1.f / 3.f;
  // Far beyond any stall a host passes on (the window clamps to kMaxPhysicsCatchUp), and short
  // of a frame time given in milliseconds.
  static constexpr float kMaxFrameSeconds = 10.f;
};

}  // namespace engine
