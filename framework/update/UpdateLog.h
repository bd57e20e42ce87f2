#pragma once

#include <string_view>

class IAnyUpdatable;

// The update systems' error lines.
namespace UpdateLog {

// The prefixes of a failing callback's line, per list.
inline constexpr std::string_view kUpdateFailure = "[Update] Unhandled ex:: ";
inline constexpr std::string_view kFixedUpdateFailure = "[FixedUpdate] Unhandled ex:: ";
inline constexpr std::string_view kLateUpdateFailure = "[LateUpdate] Unhandled ex:: ";

// Inside a catch block: prefix + the failure's message + " Stack: " + its stack text (empty
// where none is available), with the member as context when it is an engine object.
void UnhandledFailure(std::string_view prefix, const IAnyUpdatable& member);

// An updatable destroyed while still started: its updates were dropped to keep the lists
// from dangling, but the owner should have stopped them.
void DestroyedWhileRegistered(std::string_view system, std::string_view kind);

}  // namespace UpdateLog
