#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/input/Input.h"

// A recording read back (the lines InputRecorder writes). Reading checks the whole file
// first: a line that is not such an event, frames that go back, or a line after the end, is a
// ReplayError naming the file and the line, and nothing is injected. So is a file that is
// not a regular one or holds more than 64 MiB.
class InputReplay {
 public:
  struct Entry {
    long frame = 0;
    engine::InputEvent event;
  };

  static InputReplay Read(const std::filesystem::path& file);

  // Injects the events recorded when `frame` had ended; call it before each frame, with the
  // frame count then.
  void InjectAfter(long frame);
  // The frames the recorded run played, when the recording says (its "end" line).
  std::optional<long> EndFrame() const { return _endFrame; }
  const std::vector<Entry>& Entries() const { return _entries; }

 private:
  std::vector<Entry> _entries;
  std::size_t _next = 0;
  std::optional<long> _endFrame;
};

class ReplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
