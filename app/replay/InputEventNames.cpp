/*
 * Maps the kinds of input event to their words and back through one table, so that what is written
 * with EventName can be read with EventKindNamed.
 */
#include "app/replay/InputEventNames.h"

#include <array>
#include <utility>

namespace {

using Kind = engine::InputEvent::Kind;

constexpr std::array<std::pair<Kind, const char*>, 4> kNames{
    {{Kind::Down, "down"}, {Kind::Move, "move"}, {Kind::Up, "up"}, {Kind::Axis, "axis"}}};

}  // namespace

const char* EventName(Kind kind) {
  for (const auto& [k, name] : kNames)
    if (k == kind) return name;
  return "?";
}

std::optional<Kind> EventKindNamed(std::string_view name) {
  for (const auto& [k, word] : kNames)
    if (name == word) return k;
  return std::nullopt;
}
