#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

// Hears the engine log while it exists, also with the output switched off, and keeps what a
// run must not have: error lines (an exception escaped a callback, a routine, a hook), and
// among them the update systems' lines of a callback that failed or whose updates were dropped.
class ErrorTally final : public engine::LogSink {
 public:
  static constexpr std::size_t kKept = 3;  // the first lines are kept to be shown

  ErrorTally() { engine::Log::AddSink(*this, /*hearsWhenOff=*/true); }
  ~ErrorTally() override { engine::Log::RemoveSink(*this); }
  ErrorTally(const ErrorTally&) = delete;
  ErrorTally& operator=(const ErrorTally&) = delete;

  void Write(const engine::LogEntry& entry) override;

  long Errors() const { return _errors; }
  long DroppedUpdates() const { return _droppedUpdates; }
  const std::vector<std::string>& FirstErrors() const { return _first; }

 private:
  long _errors = 0;
  long _droppedUpdates = 0;
  std::vector<std::string> _first;
};
