/*
 * Answers for the stages as a whole; all_of accepts an empty list, so stagesNumbered, false in
 * that case, has to rule it out.
 */
#include "game/content/ContentParts.h"

#include <algorithm>

bool ContentParts::AllStagesClean() const {
  return stagesNumbered &&
         std::all_of(stages.begin(), stages.end(), [](const StageSource& s) { return s.clean; });
}
