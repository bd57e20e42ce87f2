#pragma once

#include <optional>
#include <string_view>

#include "engine/input/Input.h"

// The words recordings and scripts use for the kinds of input.
const char* EventName(engine::InputEvent::Kind kind);
std::optional<engine::InputEvent::Kind> EventKindNamed(std::string_view name);
