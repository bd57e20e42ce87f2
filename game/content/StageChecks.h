#pragma once

#include <vector>

#include "game/content/ContentFile.h"
#include "game/content/StageDef.h"

// The joints of a row that lists none: one between each two neighbours across the track,
// the left one first (so in a knock-off the left one turns left and the right one right).
std::vector<JointPair> NeighbourJoints(const std::vector<RowEnemyDef>& enemies);

// What one stage file can be checked for on its own: everything on the track and in the
// lobby, rows and gates in the order the body meets them, ahead of the squad, and rows the
// body cannot slip through. Its joints must have been filled in.
void CheckStage(const StageDef& stage, ContentFile& file);
