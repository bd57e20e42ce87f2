/*
 * Keeps each frame's phase times with their sum and works out the statistics on demand. Percentile
 * copies and sorts all totals on each call, and Summary does so three times, which suits a final
 * report.
 */
#include "engine/window/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace engine {
namespace {

// Sorts its own copy. With 200 values, p 99 gives rank 198, index 197; the clamp keeps p 0 at the
// first value.
double NearestRank(std::vector<double> values, double p) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const double rank = std::ceil(p / 100.0 * static_cast<double>(values.size()));
  const std::size_t index = static_cast<std::size_t>(std::clamp(rank, 1.0, double(values.size())));
  return values[index - 1];
}

}  // namespace

void FrameTimes::Add(const std::array<double, kFramePhaseCount>& phaseMilliseconds) {
  Frame frame{phaseMilliseconds, 0.0};
  frame.total = std::accumulate(phaseMilliseconds.begin(), phaseMilliseconds.end(), 0.0);
  _frames.push_back(frame);
}

double FrameTimes::Percentile(double p) const {
  std::vector<double> totals;
  totals.reserve(_frames.size());
  for (const Frame& frame : _frames) totals.push_back(frame.total);
  return NearestRank(std::move(totals), p);
}

double FrameTimes::PhaseMean(FramePhase phase) const {
  if (_frames.empty()) return 0.0;
  double sum = 0.0;
  // The phase's enum value is the index, so arrays given to Add must follow FramePhase's order.
  for (const Frame& frame : _frames) sum += frame.phases[std::size_t(phase)];
  return sum / static_cast<double>(_frames.size());
}

std::string FrameTimes::Summary() const {
  char line[256];
  std::snprintf(line, sizeof line,
                "frame times: %zu frames, p50 %.1f ms, p99 %.1f ms, worst %.1f ms; mean update "
                "%.1f, world %.1f, ui %.1f, present %.1f ms",
                Count(), Percentile(50.0), Percentile(99.0), Worst(), PhaseMean(FramePhase::Update),
                PhaseMean(FramePhase::World), PhaseMean(FramePhase::Ui),
                PhaseMean(FramePhase::Present));
  return line;
}

}  // namespace engine
