#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ServiceKey.h"

namespace engine {

// The process-wide services (update systems, hub, profile, pools, text cache, and the engine's
// own scene, time, routines and application state) start each test and each host run clean
// through this one entry point. A service holds its state in a StaticService, which registers
// the reset when the state is made; game code never calls these.

// Adds a reset to run on every ResetStaticServices, at the key's place, once however often it
// is registered. StaticService calls it; services use StaticService. Safe from any thread, as
// a service's first use may be on any thread.
void RegisterStaticReset(const ServiceKey& key, void (*reset)());

// Tears the scene down (destroying its objects and so their subscriptions), then resets every
// registered service in the declared order, whatever order they were first used in: the game's
// layer, then the framework's, then the engine's, each in its table's order (the types of one
// family in the order they were first used); last the engine's own state. A reset may
// register another service; that one is reset in the same pass. Called on the main thread
// while no other thread uses the services.
void ResetStaticServices();

// The names of the registered services in reset order, a family's name once.
std::vector<std::string_view> StaticServiceNames();

}  // namespace engine
