#pragma once

#include <string>
#include <utility>

// One level's data asset in the catalogue. Its name is the level's name in analytics; the
// reward is paid in coins when the level is completed. Assets live as long as the content that
// made them; the hub's signals and the level records carry their address.
class LevelData {
 public:
  static constexpr int kDefaultCompletionReward = 50;  // coins

  explicit LevelData(std::string name, int completionReward = kDefaultCompletionReward)
      : _name(std::move(name)), _completionReward(completionReward) {}

  const std::string& Name() const { return _name; }
  int CompletionReward() const { return _completionReward; }  // coins

 private:
  std::string _name;
  int _completionReward = kDefaultCompletionReward;
};
