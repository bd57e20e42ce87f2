#pragma once

#include <cstdint>
#include <ostream>
#include <string>

// Writes every input event the host accepts to `out` as one JSON line, after a first line
// naming the run's seed and its content's fingerprint (see ContentFingerprint):
//   {"event": "start", "seed": 7, "content": "76b4babc51884cac"}
// Each event has the frame that had ended when it came (so a replay injects it before the
// next frame, as it was):
//   {"frame": 12, "event": "down", "finger": 0, "x": 540.0, "y": 600.0}
// "event" is "down", "move", "up" or "axis" (x and y the axis's value, no finger). The last
// line, written by Finish, says when the run ended: {"frame": 600, "event": "end"}.
// Listening from Start until Finish or the recorder's end.
class InputRecorder {
 public:
  explicit InputRecorder(std::ostream& out) : _out(out) {}
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  void Start(std::uint32_t seed, const std::string& contentFingerprint);
  void Finish(long frames);  // the number of frames the run played

 private:
  std::ostream& _out;
};
