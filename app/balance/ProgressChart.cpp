/*
 * Draws the progress of the runs as a standalone SVG, written straight to the stream as text. Two
 * small functions map a level to its column and a progress fraction to a height, and the data
 * marks are placed through them. SVG paints later elements over earlier ones, so the order of
 * output matters: background and grid, range bars, median line and ticks, then the dots on top.
 * The bars and medians come from SummariseLevels, the dots from the single records.
 */
#include "app/balance/ProgressChart.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

#include "app/balance/BalanceSummary.h"

namespace {

constexpr double kWidth = 960, kHeight = 460;
constexpr double kLeft = 64, kRight = 24, kTop = 56, kBottom = 120;  // room for the axes
// What the margins leave for the data: 872 wide and 284 high.
constexpr double kPlotWidth = kWidth - kLeft - kRight, kPlotHeight = kHeight - kTop - kBottom;

std::string N(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

// Replaces the characters that have a meaning in XML, since a stage name with & or < in it would
// otherwise break the whole document.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (char c : text) switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  return escaped;
}

}  // namespace

void WriteProgressChart(std::ostream& out, const std::vector<SeedRun>& runs, int levels) {
  // The argument is a minimum: a record with a higher level widens the axis, as its dot would
  // otherwise fall outside the plot.
  for (const SeedRun& run : runs)
    for (const LevelRecord& record : run.levels) levels = std::max(levels, record.level);
  // Keeps the division below defined when there are no records and levels is zero or less.
  levels = std::max(levels, 1);
  const double step = kPlotWidth / levels;
  // Levels count from 1 and sit in the middle of their column: with 12 levels a column is about
  // 72.7 wide and level 1 lands at 100.3.
  const auto x = [&](int level) { return kLeft + (level - 0.5) * step; };
  const auto y = [](double progress) {
    // SVG heights grow downwards, so progress is turned over: 1 maps to 56, 0.5 to 198 and 0 to
    // 340. The clamp holds values outside 0 to 1 at the edge of the plot.
    return kTop + (1.0 - std::clamp(progress, 0.0, 1.0)) * kPlotHeight;
  };

  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
      << "\" viewBox=\"0 0 " << kWidth << ' ' << kHeight
      << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
      << "<text x=\"" << kLeft << "\" y=\"28\" font-size=\"16\" font-weight=\"bold\">How far "
      << "the body ran, per level, over " << runs.size() << (runs.size() == 1 ? " seed" : " seeds")
      << "</text>\n";
  for (int percent = 0; percent <= 100; percent += 25) {
    const std::string at = N(y(percent / 100.0));
    out << "<line x1=\"" << kLeft << "\" y1=\"" << at << "\" x2=\"" << kWidth - kRight << "\" y2=\""
        << at << "\" stroke=\"#e3e6ea\"/>\n"
        << "<text x=\"" << kLeft - 8 << "\" y=\"" << at << "\" dy=\"4\" text-anchor=\"end\">"
        << percent << "%</text>\n";
  }
  out << "<text transform=\"translate(16 " << N(kTop + kPlotHeight / 2)
      << ") rotate(-90)\" text-anchor=\"middle\">progress down the track</text>\n";

  const std::vector<LevelSummary> summaries = SummariseLevels(runs);
  std::string medians;
  // Draws the bars and axis labels and collects the median points on the way; the line through
  // them is written after the loop so that it lies over the bars.
  for (const LevelSummary& s : summaries) {
    const double at = x(s.level);
    // When all seeds agree the line has no length, but its round caps still show as a dot.
    out << "<line x1=\"" << N(at) << "\" y1=\"" << N(y(s.progress.min)) << "\" x2=\"" << N(at)
        << "\" y2=\"" << N(y(s.progress.max)) << "\" stroke=\"#b8c0c8\" stroke-width=\"6\" "
        << "stroke-linecap=\"round\"/>\n";
    medians += (medians.empty() ? "" : " ") + N(at) + "," + N(y(s.progress.median));
    // One stage is named; a level where the seeds met different stages shows their number, as
    // several names would not fit under a column.
    const std::string label =
        s.stages.size() == 1 ? s.stages.front() : std::to_string(s.stages.size()) + " stages";
    const double base = kTop + kPlotHeight;
    out << "<text x=\"" << N(at) << "\" y=\"" << N(base + 16) << "\" text-anchor=\"middle\">"
        << s.level << "</text>\n"
        << "<text transform=\"translate(" << N(at + 4) << ' ' << N(base + 28)
        << ") rotate(-40)\" text-anchor=\"end\" fill=\"#555555\">" << Escaped(label) << "</text>\n";
  }
  // The points come from levels that have records, so the line runs straight across a level
  // without any.
  out << "<polyline points=\"" << medians
      << "\" fill=\"none\" stroke=\"#e8590c\" stroke-width=\"1.5\" stroke-dasharray=\"4 3\"/>\n";
  for (const LevelSummary& s : summaries) {
    // The tick reaches 30% of a column to each side, at most 14: 12 levels give the full 14, 40
    // levels about 6.5.
    const double at = x(s.level), half = std::min(step * 0.3, 14.0);
    out << "<line x1=\"" << N(at - half) << "\" y1=\"" << N(y(s.progress.median)) << "\" x2=\""
        << N(at + half) << "\" y2=\"" << N(y(s.progress.median))
        << "\" stroke=\"#e8590c\" stroke-width=\"3\"/>\n";
  }
  // The seeds side by side within their level, so equal results do not hide each other.
  const double spacing = std::min(step * 0.6 / std::max<std::size_t>(runs.size(), 1), 5.0);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    // Centres the row of dots on the column: 8 runs at a spacing of 5 go from -17.5 to 17.5. A run
    // keeps its offset on all levels, so a seed can be followed across the chart.
    const double offset = (static_cast<double>(i) - (runs.size() - 1) / 2.0) * spacing;
    for (const LevelRecord& r : runs[i].levels)
      out << "<circle cx=\"" << N(x(r.level) + offset) << "\" cy=\"" << N(y(r.progress))
          << "\" r=\"3\" fill=\"#1c7ed6\" fill-opacity=\"0.7\"><title>seed " << runs[i].seed
          << ", level " << r.level << ' ' << Escaped(r.stage) << ": "
          << static_cast<int>(r.progress * 100.0 + 0.5) << "%, rows broken " << r.rowsBroken
          << " of " << r.rows << "</title></circle>\n";
  }
  out << "<text x=\"" << N(kLeft + kPlotWidth / 2) << "\" y=\"" << kHeight - 8
      << "\" text-anchor=\"middle\">level (and its stage)</text>\n"
      << "</svg>\n";
}
