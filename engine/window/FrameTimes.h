#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// The phases of one windowed frame whose wall time is measured.
enum class FramePhase {
  Update,   // events and the game's frame (everything of the frame loop but drawing)
  World,    // the 3D renderer's frame
  Ui,       // the UI, world labels, panels and the splash through ImGui
  Present,  // screenshot read-back, buffer swap (a software renderer finishes its work here)
};
inline constexpr std::size_t kFramePhaseCount = 4;

// Wall times of the frames the window ran, milliseconds, for the report after a run.
class FrameTimes {
 public:
  FrameTimes() { _frames.reserve(8192); }  // a long level without growing

  void Add(const std::array<double, kFramePhaseCount>& phaseMilliseconds);

  std::size_t Count() const { return _frames.size(); }
  // The nearest-rank percentile (0 < p <= 100) of the frames' totals; 0 when nothing was added.
  double Percentile(double p) const;
  double Worst() const { return Percentile(100.0); }
  double PhaseMean(FramePhase phase) const;

  // "frame times: 3600 frames, p50 8.1 ms, p99 14.9 ms, worst 31.0 ms; mean update 1.2,
  //  world 4.0, ui 1.1, present 1.9 ms"
  std::string Summary() const;

 private:
  struct Frame {
    std::array<double, kFramePhaseCount> phases{};
    double total = 0.0;
  };
  std::vector<Frame> _frames;
};

}  // namespace engine
