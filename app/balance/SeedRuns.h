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
  std::filesystem::path folder;  // each seed gets folder/seed-N, made afresh
  int levels = 0;
  std::vector<std::uint32_t> seeds;
  int jobs = 1;  // runs at once
};

// Runs `program --headless --autoplay levels --seed N` once per seed from a new profile (its
// own data folder), at most `jobs` at a time, and reads each run's level records. A line per
// finished run goes to `progress`. The runs come back in the order of the seeds.
std::vector<SeedRun> RunSeeds(const SeedRunsPlan& plan, std::ostream& progress);
