#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Data::Analytics {

// One level event's values, every one already text (decimal for numbers), so that all senders
// report the same figures in the same form. A field the event does not fill is absent.
struct LevelAnalyticsData {
  static constexpr std::string_view WinCompletionReason = "win";
  static constexpr std::string_view FailedCompletionReason = "fail";

  std::optional<std::string> LevelNumber;          // the announced ActualLevelIndex + 1
  std::optional<std::string> LevelName;            // the level data asset's name
  std::optional<std::string> TotalSessionsPlayed;  // the profile's count when gathered
  std::optional<std::string> CompletionResult;     // "win" or "fail"; finish only
  std::optional<std::string> PlayTime;             // whole seconds since the start; finish only
  std::optional<std::string> Progress;             // percent, rounded up; finish only

  friend bool operator==(const LevelAnalyticsData&, const LevelAnalyticsData&) = default;
};

}  // namespace Data::Analytics
