#pragma once

#include <vector>

#include "game/content/ContentParts.h"
#include "game/content/ContentProblem.h"

// The rules that span files, run on the parts that were read cleanly:
// - the catalogue has one level for each stage file, named after it;
// - random draws have two stages that are not tutorials among stages 1 to n - 2;
// - every enemy level on a stage has an enemy model;
// - body models cover the strongest body a squad can hold (maxLevel, or the highest level of
//   an enemy that can be knocked off, since knocked-off enemies join the squad);
// - on every stage, with the squad's bodies: places far enough apart for the widest body;
//   no row reached before its last model shows up; and every run ends: the last row stops
//   the strongest body outside fever, leaves no room at the track's edges for the narrowest,
//   and fever from the gates has run out before it.
void CheckAcrossFiles(const ContentParts& parts, std::vector<ContentProblem>& out);
