/*
 * Describes to the field reader how catalogue content maps onto the two structs and which limits
 * apply. A level's name and the list of levels are required; the other fields are optional.
 */
#pragma once

#include "game/content/CatalogueDef.h"
#include "game/content/ContentEnums.h"
#include "game/content/FieldReader.h"

// A catalogue this long takes years to play through.
constexpr std::size_t kMaxLevels = 1000;

template <>
struct Fields<LevelDataDef> {
  static void Describe(FieldReader& r, LevelDataDef& d) {
    r.Required("name", d.name);
    r.Optional("completionReward", d.completionReward, Between(0, 1'000'000));
  }
};

template <>
struct Fields<CatalogueDef> {
  static void Describe(FieldReader& r, CatalogueDef& d) {
    // No range is given here, since the entries are records with their own Fields description
    // above.
    r.Required("levels", d.levels, {}, kMaxLevels);
    r.Optional("afterCompletion", d.afterCompletion);
    r.Optional("excludePreviousLevelFromRoll", d.excludePreviousLevelFromRoll);
    r.Optional("excludeFromRandomIndexes", d.excludeFromRandomIndexes, AtLeast(0), kMaxLevels);
  }
};
