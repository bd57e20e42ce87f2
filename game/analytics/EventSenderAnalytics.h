#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "framework/signals/Payloads.h"
#include "game/analytics/LevelAnalyticsData.h"

namespace Analytics {

// One analytics service as the tracker sees it: a scene component that turns the tracker's
// records into that service's events. Only the tracker calls the three sends, and a send may
// throw: the tracker logs it and goes on with the next sender. Each sender names its events
// and parameters with the constants below.
class EventSenderAnalytics : public engine::Component {
 public:
  virtual void SendLevelStart(const Data::Analytics::LevelAnalyticsData& data) = 0;
  virtual void SendLevelFinish(const Data::Analytics::LevelAnalyticsData& data) = 0;
  virtual void SendRateUs(const RateUsTrackData& data) = 0;

 protected:
  static constexpr std::string_view E_LevelStart = "level_start";
  static constexpr std::string_view E_LevelFinish = "level_finish";
  static constexpr std::string_view E_RateUs = "rate_us";
  static constexpr std::string_view P_LevelNumber = "level_number";
  static constexpr std::string_view P_LevelName = "level_name";
  static constexpr std::string_view P_TotalSession = "level_count";
  static constexpr std::string_view P_Result = "result";
  static constexpr std::string_view P_Time = "time";
  static constexpr std::string_view P_Progress = "progress";
  static constexpr std::string_view P_ShowReason = "show_reason";
  static constexpr std::string_view P_RateResult = "rate_result";

  // Once, when the sender starts (before its first frame).
  virtual void Init() = 0;

  void Start() final { Init(); }
};

}  // namespace Analytics
