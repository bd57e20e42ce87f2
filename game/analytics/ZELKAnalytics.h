#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/sdk/SdkParameters.h"

namespace engine {
class DestroyNotifier;
}

namespace Analytics {

// Reports each run of a level to the publisher's SDK as a mission: started when the run
// starts (GameStarted), complete when the level is completed (LevelComplete). A failed level
// is not reported (its end only syncs the SDK journal to disk); a level started again is a new
// mission. The SDK is set up when the
// component is created, before any report. Mission number = the profile's CurrentLevel + 1;
// the parameters hold "missionName" = "Level N" directly followed by that number ("Level N3").
class ZELKAnalytics : public engine::Component {
 public:
  engine::DestroyNotifier* _ltt = nullptr;  // the token on this object when unset

  // The parameters of the last mission started; absent before the first.
  const std::optional<engine::SdkParameters>& Parameters() const { return _dictionary; }

 protected:
  void Awake() override;

 private:
  void LevelStartEvent();
  void LevelCompleteEvent();

  std::optional<engine::SdkParameters> _dictionary;
};

}  // namespace Analytics
