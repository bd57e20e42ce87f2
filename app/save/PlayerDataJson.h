#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "game/profile/PlayerData.h"

// The record as JSON, one key per field in declaration order: RateUsData nested, Bodies an
// array or null. No record is null.
nlohmann::ordered_json PlayerDataJson(const std::optional<PlayerData>& record);
