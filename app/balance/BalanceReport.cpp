/*
 * Turns run records into the two texts of the report. The Markdown side takes its goals, level
 * rows and stage rows ready worked out from MeasureProgression, SummariseLevels and
 * SummariseStages, and passes each Spread through Cell, which rounds with Number. The CSV side
 * skips the summaries and works straight from the LevelRecords. Both only write to the stream they
 * are given; opening it and checking it for errors is the caller's part.
 */
#include "app/balance/BalanceReport.h"

#include <cstdio>
#include <ostream>

#include "app/balance/BalanceSummary.h"
#include "app/balance/ProgressionGoals.h"

namespace {

// At most `decimals` places, without trailing zeros: 3, 2.5, 0.25.
std::string Number(double v, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  std::string number = text;
  // Without a point the zeros belong to the number: trimming would turn 100 into 1.
  if (number.find('.') == std::string::npos) return number;
  // With two places 2.5 is printed as 2.50 and cut to 2.5, while 3 goes from 3.00 to `3.` and then
  // loses the point.
  number.erase(number.find_last_not_of('0') + 1);
  if (number.back() == '.') number.pop_back();
  // A tiny negative such as -0.04 at one place trims down to -0, which would read as something
  // other than 0.
  return number == "-0" ? "0" : number;
}

// "2" when every seed agrees, else "1-3 (2)": the range, then the median.
std::string Cell(const Spread& s, int decimals = 1, double scale = 1.0, const char* unit = "") {
  const auto n = [&](double v) { return Number(v * scale, decimals); };
  // Compares the rounded texts, not the values, so shares of 0.501 and 0.504 both read 50% and
  // give one figure instead of a range from 50 to 50.
  if (n(s.min) == n(s.max)) return n(s.median) + unit;
  // Shares of 0.25, 0.5 and 0.75 come out as `25-75% (50%)`: the unit follows the top of the range
  // and the median.
  return n(s.min) + "-" + n(s.max) + unit + " (" + n(s.median) + unit + ")";
}
std::string Percent(const Spread& s) { return Cell(s, 0, 100.0, "%"); }

// The stage of a level; levels drawn at random name a few, or say how many (the stage table
// has each).
std::string Stages(const std::vector<std::string>& stages) {
  if (stages.size() > 3) return std::to_string(stages.size()) + " stages";
  std::string text;
  for (const std::string& stage : stages) text += (text.empty() ? "" : ", ") + stage;
  return text;
}

std::string Seeds(const std::vector<std::uint32_t>& seeds) {
  if (seeds.empty()) return "none";
  bool consecutive = true;
  for (std::size_t i = 1; i < seeds.size(); ++i) consecutive &= seeds[i] == seeds[i - 1] + 1;
  // Seeds 1, 2, 3 read `1 to 3`, and 1, 3 read `1, 3`. A lone seed leaves `consecutive` true, so
  // the size test keeps it from reading `5 to 5`.
  if (seeds.size() > 1 && consecutive)
    return std::to_string(seeds.front()) + " to " + std::to_string(seeds.back());
  std::string text;
  for (std::uint32_t seed : seeds) text += (text.empty() ? "" : ", ") + std::to_string(seed);
  return text;
}

std::string List(const std::vector<int>& levels) {
  // Two bodies give `[3,1]`, whose comma makes Field quote it in the CSV; an empty squad gives
  // `[]`.
  std::string text = "[";
  for (std::size_t i = 0; i < levels.size(); ++i)
    text += (i ? "," : "") + std::to_string(levels[i]);
  return text + "]";
}

// A CSV field, quoted when it holds a separator, a quote or a line's end.
std::string Field(const std::string& text) {
  if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
  std::string quoted = "\"";
  // A quote inside a quoted field is doubled, or it would end the field early.
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace

void WriteMarkdownReport(std::ostream& out, const BalanceHeading& heading,
                         const std::vector<SeedRun>& runs) {
  out << "# Balance report\n\n"
      << "The bot played the first " << heading.levels << " levels from a new profile, once per "
      << "seed (seeds " << Seeds(heading.seeds) << "), on the content in `" << heading.content
      << "`.\nEach cell is the value every seed gave, or its range over the seeds with the "
         "median in brackets: `1-3 (2)`.\n\n"
      << "- strongest in, squad in: the strongest body's level and the number of bodies when "
         "play was pressed\n"
      << "- rows broken: rows whose joints gave way, of the stage's rows (the last is the "
         "wall only fever breaks), and as a share of them\n"
      << "- recruited: enemies knocked off that joined the squad\n"
      << "- fever: game seconds in fever\n"
      << "- progress: how far down the track the body ran before it was stopped\n\n";

  out << "## Progression\n\nEach goal is met when every seed that played far enough meets "
         "it; the figure gives the worst seed, then the spread.\n\n"
      << "| goal | figure | |\n|---|---|---|\n";
  for (const ProgressionGoal& goal : MeasureProgression(runs))
    out << "| " << goal.goal << " | " << goal.figure << " | " << goal.State() << " |\n";
  out << "\n";

  out << "## Levels\n\n"
      << "| level | stage | runs | strongest in | squad in | rows broken | share | recruited "
         "| fever s | progress | coins | look at |\n"
      << "|---:|---|---:|---|---|---|---|---|---|---|---|---|\n";
  for (const LevelSummary& s : SummariseLevels(runs))
    out << "| " << s.level << " | " << Stages(s.stages) << " | " << s.runs << " | "
        << Cell(s.strongestIn) << " | " << Cell(s.squadIn) << " | " << Cell(s.rowsBroken) << " of "
        << Cell(s.rows) << " | " << Percent(s.rowsShare) << " | " << Cell(s.recruited) << " | "
        << Cell(s.feverSeconds) << " | " << Percent(s.progress) << " | " << Cell(s.coins) << " | "
        << s.verdict << " |\n";

  out << "\n## Stages\n\nEvery play of a stage, whatever level it came at.\n\n"
      << "| stage | plays | rows broken | share | recruited | fever s | progress | look at |\n"
      << "|---|---:|---|---|---|---|---|---|\n";
  for (const StageSummary& s : SummariseStages(runs))
    out << "| " << s.stage << " | " << s.plays << " | " << Cell(s.rowsBroken) << " of "
        << Cell(s.rows) << " | " << Percent(s.rowsShare) << " | " << Cell(s.recruited) << " | "
        << Cell(s.feverSeconds) << " | " << Percent(s.progress) << " | " << s.verdict << " |\n";

  // The link holds the bare file name, so the chart shows only while it lies beside the report; an
  // empty name leaves the section out.
  if (!heading.chart.empty())
    out << "\n## Progress per level\n\nEach dot is a seed; the bar is the median.\n\n![Progress "
           "per level across the seeds]("
        << heading.chart << ")\n";

  bool anyProblem = false;
  for (const SeedRun& run : runs)
    if (!run.problem.empty()) {
      // Printed at the first failed run, so a report without failures has no such section.
      if (!anyProblem) out << "\n## Runs that did not play every level\n\n";
      anyProblem = true;
      out << "- seed " << run.seed << ", " << run.levels.size() << " levels: " << run.problem
          << "\n";
    }
}

void WriteCsvReport(std::ostream& out, const std::vector<SeedRun>& runs) {
  // These names and the values streamed below must keep the same order and count, as nothing but
  // position ties them together.
  out << "seed,level,stage,result,can_merge,strongest_in,squad_in,squad_out,rows,rows_broken,"
         "recruited,fever_seconds,progress,coins,seconds\n";
  for (const SeedRun& run : runs)
    for (const LevelRecord& r : run.levels) {
      // Progress is left as a fraction, 0.6254 where the Markdown shows 63%. A run that failed
      // still gives the levels it recorded.
      out << run.seed << ',' << r.level << ',' << Field(r.stage) << ',' << Field(r.result) << ','
          << (r.canMerge ? "yes" : "no") << ',' << StrongestIn(r) << ',' << Field(List(r.squadIn))
          << ',' << Field(List(r.squadOut)) << ',' << r.rows << ',' << r.rowsBroken << ','
          << r.recruited << ',' << Number(r.feverSeconds, 2) << ',' << Number(r.progress, 4) << ','
          << r.coins << ',' << Number(r.seconds, 2) << '\n';
    }
}
