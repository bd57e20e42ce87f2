#pragma once

namespace engine {

// The game analytics service; initialised once at start-up.
class GameAnalyticsSdk {
 public:
  virtual ~GameAnalyticsSdk() = default;

  virtual void Initialise() = 0;
};

}  // namespace engine
