/*
 * Turns each record into one JSON entry and appends it to a journal that is opened on start or by
 * the first send, whichever comes first. Level events go through Write, which picks the filled
 * fields; rate-us events build their parameters directly. Both end in Append, which adds the event
 * name and the time.
 */
#include "game/analytics/EventJournalSender.h"

#include <optional>
#include <string>
#include <utility>

namespace Analytics {

using Data::Analytics::LevelAnalyticsData;

// Start calls this even if an early send has already opened the journal; the new object then
// replaces the old one, so don't keep the reference Opened returns.
void EventJournalSender::Init() {
  _journal = std::make_unique<engine::JsonLinesJournal>(
      engine::JsonLinesJournal::InDataFolder("events.jsonl"), sizeLimit);
}

engine::JsonLinesJournal& EventJournalSender::Opened() {
  // A send before the sender started (the tracker's first frame ahead of it) still counts.
  if (!_journal) Init();
  return *_journal;
}

void EventJournalSender::Append(std::string_view event, nlohmann::ordered_json params) {
  nlohmann::ordered_json entry;
  entry["event"] = event;
  entry["params"] = std::move(params);
  entry["time"] = engine::JsonLinesJournal::Now();
  Opened().Append(entry);
}

void EventJournalSender::Write(std::string_view event, const LevelAnalyticsData& data) {
  // Made an object explicitly, so a record with no filled field would still be written as {} and
  // not as null.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  const auto put = [&params](std::string_view name, const std::optional<std::string>& value) {
    // Absent fields are left out: a level start has no result, time or progress key.
    if (value) params[std::string(name)] = *value;
  };
  put(P_LevelNumber, data.LevelNumber);
  put(P_LevelName, data.LevelName);
  put(P_TotalSession, data.TotalSessionsPlayed);
  put(P_Result, data.CompletionResult);
  put(P_Time, data.PlayTime);
  put(P_Progress, data.Progress);
  Append(event, std::move(params));
}

void EventJournalSender::SendLevelStart(const LevelAnalyticsData& data) {
  Write(E_LevelStart, data);
}

void EventJournalSender::SendLevelFinish(const LevelAnalyticsData& data) {
  Write(E_LevelFinish, data);
  Opened().Sync();  // a level's end: what the journal holds so far survives a power cut
}

void EventJournalSender::SendRateUs(const RateUsTrackData& data) {
  nlohmann::ordered_json params;
  params[std::string(P_ShowReason)] = data.ShowReason;
  params[std::string(P_RateResult)] = data.RateResult;
  Append(E_RateUs, std::move(params));
}

}  // namespace Analytics
