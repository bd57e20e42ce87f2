#pragma once

#include <string_view>

#include "game/profile/PlayerData.h"

// One "Field=value" argument of `knockline-save set`. Fields are named as in the dump, nested
// ones with a dot ("RateUsData.RateUsLevels"). Integers are decimal; booleans true, false, 1
// or 0; Bodies is a comma-separated list of levels ("3,2,2") or "none" for no list. Values
// outside the game's bounds (PlayerDataBounds; a squad of at least one body, no level below
// 0) are refused, naming the bound.
class FieldAssignment {
 public:
  // True when the text has the shape Name=value with a name of letters and dots, which no
  // path with a slash has; tells an assignment from a file name.
  static bool LooksLikeAssignment(std::string_view text);

  // Throws std::invalid_argument naming the field and the expected values.
  static void Apply(PlayerData& record, std::string_view assignment);
};
