#pragma once

#include <iosfwd>
#include <vector>

#include "app/balance/SeedRuns.h"

// An SVG chart of how far the body ran on each level: a dot per seed (hover it for the seed),
// the range over the seeds as a grey bar, the median as an orange tick joined level to level.
// `levels` sets the width of the level axis, so runs that ended early leave a gap.
void WriteProgressChart(std::ostream& out, const std::vector<SeedRun>& runs, int levels);
