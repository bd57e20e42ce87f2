#pragma once

#include <ostream>

// Writes every input event the host accepts to `out` as one JSON line, with the frame that
// had ended when it came (so a replay injects it before the next frame, as it was):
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

  void Start();
  void Finish(long frames);  // the number of frames the run played

 private:
  std::ostream& _out;
};
