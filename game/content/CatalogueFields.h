/*
 * Ties the catalogue's JSON field names to its structs. Rewards and excluded indexes get only a
 * lower bound of 0 here; the upper bound on an index depends on how many levels were read, so the
 * loader checks it.
 */
#pragma once

#include "game/content/CatalogueDef.h"
#include "game/content/ContentEnums.h"
#include "game/content/FieldReader.h"

template <>
struct Fields<LevelDataDef> {
  static void Describe(FieldReader& r, LevelDataDef& d) {
    r.Required("name", d.name);
    r.Optional("completionReward", d.completionReward, AtLeast(0));
  }
};

template <>
struct Fields<CatalogueDef> {
  static void Describe(FieldReader& r, CatalogueDef& d) {
    r.Required("levels", d.levels);
    r.Optional("afterCompletion", d.afterCompletion);
    r.Optional("excludePreviousLevelFromRoll", d.excludePreviousLevelFromRoll);
    r.Optional("excludeFromRandomIndexes", d.excludeFromRandomIndexes, AtLeast(0));
  }
};
