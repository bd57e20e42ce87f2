#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "framework/signals/Payloads.h"
#include "game/analytics/EventSenderAnalytics.h"
#include "game/analytics/LevelAnalyticsData.h"

namespace engine {
class DestroyNotifier;
}

namespace Analytics {

// Turns the hub's level and rate-us signals into analytics records and hands each to every
// sender, in list order; a sender that throws is logged and the others still get the record.
// It also counts every level load in the profile (TotalSessionsPlayed and the rate-us record's
// RateUsSessionsPlayed), senders or not.
//
// LoadLevel counts a session; LevelGenerationCompleted notes the level and its start time and
// reports "level_start"; LevelProgressChanged notes the progress; LevelComplete and LevelFailed
// report "level_finish" ("win", "fail"); TrackRateUs reports "rate_us".
// Where its handlers stand in each signal's delivery: app/scene/SignalOrder.h.
class AnalyticsTracker : public engine::Component {
 public:
  struct Wiring {
    std::vector<engine::Weak<EventSenderAnalytics>> analytics;  // in send order
  };

  explicit AnalyticsTracker(Wiring wiring) : _analytics(std::move(wiring.analytics)) {}

  engine::DestroyNotifier* _ltt = nullptr;  // the token on this object when unset

 protected:
  void Awake() override;

 private:
  void CountSession();
  void StartLevel(const LevelMetaData& meta);
  void SendLevelStart();
  void SendLevelComplete(std::string_view completionReason);
  void SendRateUs(const RateUsTrackData& data);
  // LevelNumber, LevelName and TotalSessionsPlayed; throws std::logic_error before a level
  // was announced (the signal's publisher gets it: nothing is reported then).
  Data::Analytics::LevelAnalyticsData GatherLevelAnalytics() const;
  std::string ComputePlayTime() const;  // whole seconds since the level's start, as text
  // `message`: what the sender's exception says ("unknown exception" for one that is not a
  // std::exception).
  void OutputError(const EventSenderAnalytics& analytic, std::string_view eventName,
                   std::string_view message) const;

  template <class Send>
  void ForEachSender(std::string_view eventName, const Send& send);

  std::vector<engine::Weak<EventSenderAnalytics>> _analytics;
  float _currentProgress = 0.f;  // the last LevelProgressChanged, 0 to 1; kept across levels
  double _levelStartTime = 0.0;  // real-time seconds since start-up at the level's generation
  LevelMetaData _levelMetaData;
};

}  // namespace Analytics
