/*
 * Checks the wording and figures of a Markdown report, a CSV and an SVG chart, each written to a
 * string stream from seed runs built by hand. The Markdown and chart tests take their runs from
 * ThreeSeeds, so a change to those helpers moves the numbers expected here. Each call to it builds
 * a new vector, which lets a test alter its runs without disturbing another.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "app/balance/BalanceReport.h"
#include "app/balance/ProgressChart.h"
#include "tests/app/balance/Played.h"

namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

std::string Markdown(const std::vector<SeedRun>& runs) {
  std::ostringstream out;
  WriteMarkdownReport(
      out, {.content = "content", .levels = 3, .seeds = {1, 2, 3}, .chart = "p.svg"}, runs);
  return out.str();
}

// The search resumes one character after each match, so overlapping matches would count as well.
std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

TEST(BalanceReportTest, TheMarkdownGivesEachLevelAndStageItsSpreadAndFlags) {
  const std::string report = Markdown(ThreeSeeds());
  EXPECT_THAT(report, HasSubstr("once per seed (seeds 1 to 3), on the content in `content`"));
  // A spread reads least-greatest (median). Rows broken are 1, 1 and 2 of 3, hence 1-2 (1), and as
  // shares 33%, 33% and 67%. Where the seeds agree, as on the 50 coins, a single number stands.
  EXPECT_THAT(report, HasSubstr("| 1 | first | 3 | 1-3 (2) | 1-3 (2) | 1-2 (1) of 3 | 33-67% "
                                "(33%) | 1-2 (1) | 0.5-1 (0.5) | 50-70% (60%) | 50 |  |\n"));
  EXPECT_THAT(report, HasSubstr("| 2 | second | 3 | 1 | 2 | 0 of 3 | 0% | 0 | 0 | 25% | 55 | no "
                                "run broke a row: too hard for the bot, its first row stopped "
                                "every run |\n"));
  // Seed 1 broke 2 of 2 rows and seed 2 broke 3 of 3: both counts vary around 2.5, yet the share
  // is 100% for each.
  EXPECT_THAT(report, HasSubstr("| 3 | last, first | 2 | 1 | 2 | 2-3 (2.5) of 2-3 (2.5) | 100% |"));
  EXPECT_THAT(report, HasSubstr("| 100% | 60 | every run broke every row, the wall too: it asks "
                                "nothing of the player |\n"));
  // A stage gathers its runs across levels: 1, 1 and 2 rows on level 1, then 3 on level 3. The
  // median of four is the middle two's mean, so 1.5 rows, and 50% from 33% and 67%.
  EXPECT_THAT(report, HasSubstr("| first | 4 | 1-3 (1.5) of 3 | 33-100% (50%) |"));
  // Three levels are too few for the squad's goals: the report says so rather than judge.
  EXPECT_THAT(report, HasSubstr("## Progression\n"));
  EXPECT_THAT(report, HasSubstr("| a new strongest level at least every 10 levels up to level 40 "
                                "| the seeds played 3 levels, it takes 40 | not measured |\n"));
  EXPECT_THAT(report, HasSubstr("![Progress per level across the seeds](p.svg)"));
  EXPECT_THAT(report, HasSubstr("- seed 3, 2 levels: it ended 2 of 3 levels\n"));
}

TEST(BalanceReportTest, AllRunsWholeListNoFailedRuns) {
  std::vector<SeedRun> runs = ThreeSeeds();
  // Seed 3 still holds two levels of three, so it is the problem text, not the level count, that
  // decides.
  runs[2].problem.clear();
  EXPECT_THAT(Markdown(runs), Not(HasSubstr("did not play every level")));
}

TEST(BalanceReportTest, TheCsvHasALinePerLevelOfEverySeed) {
  std::ostringstream out;
  // The comma in the stage name and those in the squad lists force quotes around these fields;
  // progress is rounded to four decimals.
  WriteCsvReport(out, {Seed(4, {Played(1, "a,b", 1, 2, 0.123456, {2, 0})})});
  EXPECT_EQ(out.str(),
            "seed,level,stage,result,can_merge,strongest_in,squad_in,squad_out,rows,rows_broken,"
            "recruited,fever_seconds,progress,coins,seconds\n"
            "4,1,\"a,b\",win,no,2,\"[2,0]\",\"[2,0,1]\",2,1,1,0.5,0.1235,50,11\n");
}

TEST(BalanceReportTest, TheChartDrawsADotPerPlayedLevelAndTheMediansLine) {
  std::vector<SeedRun> runs = ThreeSeeds();
  runs[0].levels[0].stage = "<odd & named>";
  std::ostringstream out;
  WriteProgressChart(out, runs, 3);
  const std::string svg = out.str();
  EXPECT_THAT(svg, StartsWith("<svg xmlns=\"http://www.w3.org/2000/svg\""));
  EXPECT_THAT(svg, EndsWith("</svg>\n"));
  // Three levels from seeds 1 and 2 and two from seed 3, which never reached level 3.
  EXPECT_EQ(Count(svg, "<circle "), 8u);
  EXPECT_THAT(svg, HasSubstr("<title>seed 3, level 1 first: 60%, rows broken 2 of 3</title>"));
  EXPECT_THAT(svg, HasSubstr("level 1 &lt;odd &amp; named&gt;: 50%"));
  EXPECT_THAT(svg, Not(HasSubstr("<odd")));
  // One median point per level on one line.
  const std::regex medians("<polyline points=\"[0-9.]+,[0-9.]+ [0-9.]+,[0-9.]+ [0-9.]+,[0-9.]+\"");
  EXPECT_TRUE(std::regex_search(svg, medians)) << svg;
}

}  // namespace
