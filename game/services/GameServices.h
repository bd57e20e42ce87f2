#pragma once

#include "engine/core/ServiceKey.h"

// The game's process-wide services in reset order, before the framework's and the engine's.
// The profile first: its reset drops its hooks into the frame and the application.
inline constexpr auto kGameServices = engine::MakeServiceTable(
    engine::ServiceLayer::Game, "PlayerProfile", "LevelController", "UnixClock");
