/*
 * Counts the engine log's error lines as they are written, keeps the first few to show, and
 * tallies separately those that come from the update systems.
 */
#include "app/monkey/ErrorTally.h"

#include <string_view>

#include "framework/update/UpdateLog.h"

namespace {

bool FromTheUpdateSystems(std::string_view line) {
  for (const std::string_view prefix :
       {UpdateLog::kUpdateFailure, UpdateLog::kFixedUpdateFailure, UpdateLog::kLateUpdateFailure})
    if (line.starts_with(prefix)) return true;
  // This line is recognised by its wording alone, wherever it stands in the message, so the text
  // must match what the log writes.
  return line.find("its updates were dropped") != std::string_view::npos;
}

}  // namespace

void ErrorTally::Write(const engine::LogEntry& entry) {
  if (entry.level != engine::LogLevel::Error) return;
  ++_errors;
  if (FromTheUpdateSystems(entry.message)) ++_droppedUpdates;
  // Later errors are still counted, but their text is not kept.
  if (_first.size() < kKept)
    _first.push_back(entry.context.empty() ? entry.message
                                           : entry.message + " (" + entry.context + ")");
}
