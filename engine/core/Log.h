#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string message;
  std::string context;  // name of the context object, empty without one
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogEntry& entry) = 0;
};

// Warnings and errors written since the last reset, whatever the output switch: what a run
// reports at its end.
struct LogTally {
  long warnings = 0;
  long errors = 0;
  std::string first;  // the first warning's or error's message, empty while there is none
};

// The engine log: error, warning and info lines, each with an optional context object.
// The output switch (the game turns it off once its scene is up) silences every sink except
// those added with hearsWhenOff, which tests use to see what the shipped game would hide.
// Warnings and errors are counted whether or not any sink hears them.
class Log {
 public:
  static void Error(std::string_view message, const Object* context = nullptr);
  static void Warning(std::string_view message, const Object* context = nullptr);
  static void Info(std::string_view message, const Object* context = nullptr);
  static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

  static bool OutputEnabled();
  // Ignored while the output is held on.
  static void SetOutputEnabled(bool enabled);
  // Keeps the output on whatever SetOutputEnabled is asked later (the program's --log); a
  // setting of the process, like the sinks, so a reset keeps it.
  static void HoldOutputOn(bool hold);

  static const LogTally& Tally();

  // Sinks are not owned; a sink removes itself before it is destroyed. Standard error is the
  // sink present from the start; SetStandardErrorSink(false) takes it away.
  static void AddSink(LogSink& sink, bool hearsWhenOff = false);
  static void RemoveSink(LogSink& sink);
  static void SetStandardErrorSink(bool present);

  static void Reset();  // output on, tally cleared; sinks and the hold stay
};

// Keeps every line written while it exists, also with the output switched off.
class MemoryLogSink final : public LogSink {
 public:
  MemoryLogSink() { Log::AddSink(*this, /*hearsWhenOff=*/true); }
  ~MemoryLogSink() override { Log::RemoveSink(*this); }
  MemoryLogSink(const MemoryLogSink&) = delete;
  MemoryLogSink& operator=(const MemoryLogSink&) = delete;

  void Write(const LogEntry& entry) override { _entries.push_back(entry); }

  const std::vector<LogEntry>& Entries() const { return _entries; }
  std::vector<LogEntry> Of(LogLevel level) const;
  std::size_t Count(LogLevel level) const;
  bool Contains(std::string_view text) const;  // any line containing text
  void Clear() { _entries.clear(); }

 private:
  std::vector<LogEntry> _entries;
};

}  // namespace engine
