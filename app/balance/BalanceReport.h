#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/balance/SeedRuns.h"

// What the report says it measured: shown at its top, so a report read later says what it is.
struct BalanceHeading {
  std::string content;  // the content folder as given
  int levels = 0;
  std::vector<std::uint32_t> seeds;
  std::string chart;  // the chart's file name, beside the report
};

// The report a level designer reads: per level the stage, the squad going in, rows broken,
// bodies recruited, fever time, progress and coins, each as its spread over the seeds; then
// the same per stage; then the runs that did not end well. Only game figures, no wall times,
// so the same content and seeds give the same report, and a content change shows as a diff.
void WriteMarkdownReport(std::ostream& out, const BalanceHeading& heading,
                         const std::vector<SeedRun>& runs);
// Every level of every seed, one line each, for a spreadsheet.
void WriteCsvReport(std::ostream& out, const std::vector<SeedRun>& runs);
