#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <iosfwd>

struct BalanceOptions {
  std::filesystem::path content;  // empty: the shipped content
  std::filesystem::path out = "balance-report";
  int levels = 12;  // the shipped stages, once each
  int seeds = 8;
  std::uint32_t firstSeed = 1;
  int jobs = 1;  // runs at once; AddBalanceCommand sets the machine's cores as the default
};

// `knockline balance`: the bot plays the first levels from a new profile once per seed, the
// seeds in parallel in child processes of this program, and the figures of every level go
// into a report for the level designer. Adds the subcommand and its options to `app`.
CLI::App* AddBalanceCommand(CLI::App& app, BalanceOptions& options);

// Writes OUT/balance.md, OUT/balance.csv and OUT/progress.svg, keeping each run's output in
// OUT/runs/seed-N (an earlier report's run folders there are removed first). Returns the exit code: 0 every run played every level; 1 the content has
// problems, a file could not be written, or a run failed (the report still shows the others).
int BalanceCommand(const BalanceOptions& options, std::ostream& out, std::ostream& err);
