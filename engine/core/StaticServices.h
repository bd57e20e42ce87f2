#pragma once

namespace engine {

// The process-wide services (update systems, hub, profile, pools, text cache, and the engine's
// own scene, time, routines and application state) start each test and each host run clean
// through this one entry point. Services register their reset the first time their state is
// created; game code never calls these.

// Adds a reset to run on every ResetStaticServices, once however often it is registered. Safe
// from any thread, as a service's first use may be on any thread.
void RegisterStaticReset(void (*reset)());

// Tears the scene down (destroying its objects and so their subscriptions), then resets every
// registered service, in the order they registered, and the engine's own state. A reset may
// register another service; that one is reset in the same pass. Called on the main thread
// while no other thread uses the services.
void ResetStaticServices();

}  // namespace engine
