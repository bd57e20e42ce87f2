/*
 * Hub signals drive the tracker: a level's announcement stores its metadata and start time,
 * progress signals overwrite one float, and the level's end turns these into a record.
 * GatherLevelAnalytics fills the fields that start and finish share, SendLevelComplete adds the
 * other three, and ForEachSender delivers the result. Numbers go through StringCache, and the
 * record keeps its own copies of the texts.
 */
#include "game/analytics/AnalyticsTracker.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <stdexcept>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "framework/signals/Hub.h"
#include "framework/utility/text/StringCache.h"
#include "game/levels/LevelData.h"
#include "game/profile/PlayerProfile.h"

namespace Analytics {

using Data::Analytics::LevelAnalyticsData;
using Utility::StringCache;

namespace {

// A component's text form: its object's name, then its full type name in brackets.
std::string TextForm(const engine::Component& component) {
  // typeid on a reference to a polymorphic object yields its dynamic type, so the log names the
  // concrete sender class, not the Component base.
  return component.sceneObject().Name() + " (" + engine::FullTypeName(typeid(component)) + ")";
}

// Percent rounded up (0.421 gives 43, 1 gives 100), but a float progress that lies a hair
// above a whole percent is that percent: 0.3f is 0.30000001, and "31" for it would be wrong.
std::int32_t ProgressPercent(float progress) {
  constexpr double kTolerance = 1e-3;  // percent
  // 0.3f gives about 30.000001 - 0.001 = 29.999, so 30; 0.421 gives 42.099, so 43. At 0 the result
  // is -0.001, which ceil brings back to 0. Nothing is clamped: a progress above 1 reports more
  // than 100.
  return static_cast<std::int32_t>(std::ceil(static_cast<double>(progress) * 100.0 - kTolerance));
}

}  // namespace

void AnalyticsTracker::Awake() {
  // The handlers capture `this`, so their subscriptions are tied to this token; one supplied
  // through _ltt must not outlive the tracker.
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  Hub::LoadLevel.Subscribe([this] { CountSession(); }).AddTo(token);
  Hub::LevelGenerationCompleted.Subscribe([this](const LevelMetaData& m) { StartLevel(m); })
      .AddTo(token);
  Hub::LevelProgressChanged.Subscribe([this](float progress) { _currentProgress = progress; })
      .AddTo(token);
  Hub::LevelComplete
      .Subscribe([this] { SendLevelComplete(LevelAnalyticsData::WinCompletionReason); })
      .AddTo(token);
  Hub::LevelFailed
      .Subscribe([this] { SendLevelComplete(LevelAnalyticsData::FailedCompletionReason); })
      .AddTo(token);
  Hub::TrackRateUs.Subscribe([this](const RateUsTrackData& data) { SendRateUs(data); })
      .AddTo(token);
}

void AnalyticsTracker::CountSession() {
  // Every load counts: replays and reloads after a failure too.
  PlayerProfile::AddTotalSessionsPlayed(1);
  // The record is edited as a local copy, so the new count reaches the profile only through
  // SetRateUsData.
  RateUsData rateUs = PlayerProfile::RateUsData();
  rateUs.RateUsSessionsPlayed =
      PlayerDataBounds::RateUsSessionsPlayed.Add(rateUs.RateUsSessionsPlayed, 1);
  PlayerProfile::SetRateUsData(rateUs);
}

void AnalyticsTracker::StartLevel(const LevelMetaData& meta) {
  // Stored before the send below, because GatherLevelAnalytics reads the level from this member,
  // not from the signal's argument.
  _levelMetaData = meta;
  // Real time, not game time: a paused or slowed game still plays in the player's seconds.
  _levelStartTime = engine::Time::RealTimeSinceStartup();
  SendLevelStart();
}

template <class Send>
void AnalyticsTracker::ForEachSender(std::string_view eventName, const Send& send) {
  for (const engine::Weak<EventSenderAnalytics>& entry : _analytics) {
    EventSenderAnalytics* sender = entry.Get();
    if (!sender) continue;  // destroyed before the tracker: it hears nothing more
    try {
      send(*sender);
    } catch (const std::exception& ex) {
      OutputError(*sender, eventName, ex.what());
    } catch (...) {
      OutputError(*sender, eventName, "unknown exception");
    }
  }
}

void AnalyticsTracker::SendLevelStart() {
  // Gathered once, ahead of the loop: the senders share one record, and an exception from
  // gathering leaves before any of them is called.
  const LevelAnalyticsData data = GatherLevelAnalytics();
  ForEachSender("SendLevelStart",
                [&data](EventSenderAnalytics& sender) { sender.SendLevelStart(data); });
}

void AnalyticsTracker::SendLevelComplete(std::string_view completionReason) {
  // A level failed at progress 0.421, 75.9 s after its start, adds "43", "fail" and "75" to the
  // shared fields.
  LevelAnalyticsData data = GatherLevelAnalytics();
  data.Progress = StringCache::CachedString(ProgressPercent(_currentProgress));
  data.CompletionResult = std::string(completionReason);
  data.PlayTime = ComputePlayTime();
  ForEachSender("SendLevelComplete",
                [&data](EventSenderAnalytics& sender) { sender.SendLevelFinish(data); });
}

void AnalyticsTracker::SendRateUs(const RateUsTrackData& data) {
  // Passes the payload on as received. No level record is gathered, so this also works before a
  // level has been announced.
  ForEachSender("SendRateUs", [&data](EventSenderAnalytics& sender) { sender.SendRateUs(data); });
}

LevelAnalyticsData AnalyticsTracker::GatherLevelAnalytics() const {
  // The null test covers both no announcement and one without level data, and it protects the
  // dereference of LevelData below.
  if (!_levelMetaData.LevelData)
    throw std::logic_error(engine::ComponentName(*this) +
                           "no level has been announced yet: nothing to report");
  LevelAnalyticsData data;
  // Index 0 is reported as "1".
  data.LevelNumber = StringCache::CachedString(_levelMetaData.ActualLevelIndex + 1);
  data.LevelName = _levelMetaData.LevelData->Name();
  data.TotalSessionsPlayed = StringCache::CachedString(PlayerProfile::TotalSessionsPlayed());
  return data;
}

std::string AnalyticsTracker::ComputePlayTime() const {
  // Truncated toward zero: 0.99 s is "0".
  const auto seconds =
      static_cast<std::int64_t>(engine::Time::RealTimeSinceStartup() - _levelStartTime);
  return StringCache::CachedString(seconds);
}

void AnalyticsTracker::OutputError(const EventSenderAnalytics& analytic, std::string_view eventName,
                                   std::string_view message) const {
  engine::Log::Error(engine::ComponentName(*this) + ":: Failed to " +
                         std::string(eventName) + " to " + TextForm(analytic) +
                         ". Error: " + std::string(message),
                     this);
}

}  // namespace Analytics
