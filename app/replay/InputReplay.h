#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Input.h"

// A recording read back (the lines InputRecorder writes). Reading checks the whole file
// first: a line that is not such an event, frames that go back, a start line that is not the
// first, or a line after the end, is a ReplayError naming the file and the line, and nothing
// is injected. So is a file that is not a regular one or holds more than 64 MiB.
class InputReplay {
 public:
  struct Entry {
    long frame = 0;
    engine::InputEvent event;
  };

  // What the recorded run was made with, from the recording's start line.
  struct Origin {
    std::uint32_t seed = 0;
    std::string content;  // the ContentFingerprint of its content
  };

  static InputReplay Read(const std::filesystem::path& file);

  // Empty for a recording from before recordings had a start line.
  const std::optional<Origin>& MadeWith() const { return _origin; }

  // Injects the events recorded when `frame` had ended; call it before each frame, with the
  // frame count then.
  void InjectAfter(long frame);
  // The frames the recorded run played, as its "end" line says; without one (a run cut
  // short), the frame that takes in its last input.
  long EndFrame() const {
    return _endFrame.value_or(_entries.empty() ? 0 : _entries.back().frame + 1);
  }
  const std::vector<Entry>& Entries() const { return _entries; }

 private:
  std::vector<Entry> _entries;
  std::size_t _next = 0;
  std::optional<long> _endFrame;
  std::optional<Origin> _origin;
};

class ReplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
