#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/bot/LevelRecord.h"

// What one seed's autoplay came to: the levels it ended, in order, and what went wrong if it
// did not play them all.
struct SeedRun {
  std::uint32_t seed = 0;
  std::vector<LevelRecord> levels;
  std::string problem;  // empty: the run played every level and exited 0
};

struct SeedRunsPlan {
  std::filesystem::path program;  // the knockline to run
  std::filesystem::path content;
  // Each seed gets folder/seed-N; every seed-N folder already there (an earlier report's runs,
  // of these seeds or others) is removed first, so the folder holds this report's runs only.
  std::filesystem::path folder;
  int levels = 0;
  std::vector<std::uint32_t> seeds;
  int jobs = 1;  // runs at once
};

struct SeedRuns {
  std::vector<SeedRun> runs;  // in the order of the seeds
  int mostAtOnce = 0;         // the most runs that were under way together
};

// Runs `program --headless --autoplay levels --seed N` once per seed from a new profile (its
// own data folder), at most `jobs` at a time, and reads each run's level records. A line per
// finished run goes to `progress`. Throws std::filesystem::filesystem_error when an earlier
// run's folder cannot be removed.
SeedRuns RunSeeds(const SeedRunsPlan& plan, std::ostream& progress);
