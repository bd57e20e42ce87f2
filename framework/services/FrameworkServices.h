#pragma once

#include "engine/core/ServiceKey.h"

// The framework's process-wide services in reset order, after the game's and before the
// engine's. The hub and the update systems first, as they reach the objects the rest serve;
// then the lookups of scene objects; last the plain caches.
inline constexpr auto kFrameworkServices = engine::MakeServiceTable(
    engine::ServiceLayer::Framework, "Hub", "UpdateSystem", "TickUpdateSystem", "PoolingExt",
    "Singleton", "AssetLookupExt", "MaterialBlockLookup", "ResolutionDetector", "PooledCollection",
    "StringCache", "SB", "ShortId");
