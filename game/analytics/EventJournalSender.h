#pragma once

#include <cstdint>
#include <memory>

#include "engine/sdk/JsonLinesJournal.h"
#include "game/analytics/EventSenderAnalytics.h"

namespace Analytics {

// A sender that keeps every event in a journal of JSON lines, by default
// "<persistent data folder>/Analytics/events.jsonl", one line per event:
//   {"event": "level_finish", "params": {"level_number": "3", ..., "progress": "43"},
//    "time": 12.517}
// The parameters are the record's filled fields in their order ("rate_result" a number, the
// rest text); "time" is the engine clock in seconds, so identical headless runs write identical
// journals. A line that cannot be written is dropped with a warning (see JsonLinesJournal):
// the send does not throw for it. The journal is synced to disk with each level's finish.
class EventJournalSender : public EventSenderAnalytics {
 public:
  std::uintmax_t sizeLimit = engine::JsonLinesJournal::kDefaultSizeLimit;  // bytes, per file

  void SendLevelStart(const Data::Analytics::LevelAnalyticsData& data) override;
  void SendLevelFinish(const Data::Analytics::LevelAnalyticsData& data) override;
  void SendRateUs(const RateUsTrackData& data) override;

  const engine::JsonLinesJournal* Journal() const { return _journal.get(); }  // after Init

 protected:
  void Init() override;  // opens the journal in the data folder of the run

 private:
  void Write(std::string_view event, const Data::Analytics::LevelAnalyticsData& data);
  void Append(std::string_view event, nlohmann::ordered_json params);
  engine::JsonLinesJournal& Opened();

  std::unique_ptr<engine::JsonLinesJournal> _journal;
};

}  // namespace Analytics
