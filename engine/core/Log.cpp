/*
 * Sends every log line through Write, which counts it, checks whether a sink would hear it, and
 * only then builds the entry and hands it to the sinks in list order. One static LogState holds
 * the sink list, the output switch with its hold, and the tally. MemoryLogSink joins that list
 * like other sinks and answers queries from the entries it has kept.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Component.h"

namespace engine {
namespace {

class StandardErrorSink final : public LogSink {
 public:
  void Write(const LogEntry& entry) override {
    // Indexed by the value of LogLevel, so the order must match the enum.
    static constexpr const char* kLabels[] = {"Info", "Warning", "Error"};
    const char* label = kLabels[static_cast<int>(entry.level)];
    if (entry.context.empty()) {
      std::fprintf(stderr, "[%s] %s\n", label, entry.message.c_str());
    } else {
      std::fprintf(stderr, "[%s] %s (%s)\n", label, entry.message.c_str(), entry.context.c_str());
    }
  }
};

struct SinkEntry {
  LogSink* sink;
  bool hearsWhenOff;
};

struct LogState {
  StandardErrorSink standardError;
  // Points at the member above, so a LogState has to stay where it was built.
  std::vector<SinkEntry> sinks{{&standardError, false}};
  bool outputEnabled = true;
  bool heldOn = false;
  LogTally tally;
};

void Count(LogTally& tally, LogLevel level, std::string_view message) {
  if (level == LogLevel::Info) return;
  ++(level == LogLevel::Warning ? tally.warnings : tally.errors);
  // The sum is 1 only right after the first counted line: a warning followed by an error makes 2,
  // and the warning's message stays.
  if (tally.warnings + tally.errors == 1) tally.first = message;
}

LogState& State() {
  static LogState state;
  return state;
}

std::string ContextName(const Object* context) {
  if (!context) return {};
  // A component is known by its object's name; a bare object by its own.
  if (const auto* component = dynamic_cast<const Component*>(context))
    return component->sceneObject().Name();
  return context->Name();
}

}  // namespace

void Log::Error(std::string_view message, const Object* context) {
  Write(LogLevel::Error, message, context);
}
void Log::Warning(std::string_view message, const Object* context) {
  Write(LogLevel::Warning, message, context);
}
void Log::Info(std::string_view message, const Object* context) {
  Write(LogLevel::Info, message, context);
}

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
  LogState& s = State();
  Count(s.tally, level, message);
  // Read once, so a sink that flips the switch while writing does not change who hears this line.
  const bool on = s.outputEnabled;
  // Saves copying the message and looking up the context name when no sink would take the line;
  // the count above has already been made.
  if (!on && std::none_of(s.sinks.begin(), s.sinks.end(),
                          [](const SinkEntry& e) { return e.hearsWhenOff; }))
    return;
  const LogEntry entry{level, std::string(message), ContextName(context)};
  // A sink may remove itself while it writes; walk a copy of the list.
  const std::vector<SinkEntry> sinks = s.sinks;
  for (const SinkEntry& e : sinks)
    if (on || e.hearsWhenOff) e.sink->Write(entry);
}

bool Log::OutputEnabled() { return State().outputEnabled; }
void Log::SetOutputEnabled(bool enabled) {
  LogState& s = State();
  s.outputEnabled = enabled || s.heldOn;
}

void Log::HoldOutputOn(bool hold) {
  LogState& s = State();
  // Releasing the hold does not restore an earlier setting: output stays on until
  // SetOutputEnabled(false) is called.
  s.heldOn = hold;
  if (hold) s.outputEnabled = true;
}

const LogTally& Log::Tally() { return State().tally; }

void Log::AddSink(LogSink& sink, bool hearsWhenOff) {
  // Adding a sink again replaces its entry, so it gets each line once, under the newest
  // hearsWhenOff.
  RemoveSink(sink);
  State().sinks.push_back({&sink, hearsWhenOff});
}

void Log::RemoveSink(LogSink& sink) {
  std::erase_if(State().sinks, [&](const SinkEntry& e) { return e.sink == &sink; });
}

void Log::SetStandardErrorSink(bool present) {
  LogState& s = State();
  RemoveSink(s.standardError);
  // Goes back to the front, its place at the start, ahead of the sinks added since.
  if (present) s.sinks.insert(s.sinks.begin(), {&s.standardError, false});
}

void Log::Reset() {
  LogState& s = State();
  s.outputEnabled = true;
  s.tally = {};
}

std::vector<LogEntry> MemoryLogSink::Of(LogLevel level) const {
  std::vector<LogEntry> out;
  for (const LogEntry& e : _entries)
    if (e.level == level) out.push_back(e);
  return out;
}

std::size_t MemoryLogSink::Count(LogLevel level) const {
  return static_cast<std::size_t>(std::count_if(
      _entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.level == level; }));
}

bool MemoryLogSink::Contains(std::string_view text) const {
  return std::any_of(_entries.begin(), _entries.end(),
                     [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

}  // namespace engine
