#pragma once

namespace engine {

// The process-wide services (update systems, hub, profile, pools, text cache, and the engine's
// own scene, time, routines and application state) start each test and each host run clean
// through this one entry point. Services register their reset the first time their state is
// created; game code never calls these.
void RegisterStaticReset(void (*reset)());

// Tears the scene down (destroying its objects and so their subscriptions), then resets every
// registered service and the engine's own state.
void ResetStaticServices();

}  // namespace engine
