#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"

// One line per level played, as it ends, for whoever watches an autoplay:
//   level 3 crossroads: squad [2,1,1] -> [3,2,1,1], rows broken 2, win, +60 coins, 21.35 s
// the squad when play was pressed and when the level ended, the rows whose joints gave way,
// the result, the coins it paid and the game seconds from the lobby's announcement to the end.
// Subscribe it after the screens, so the level's reward is in the wallet when it looks.
class LevelReport {
 public:
  explicit LevelReport(std::ostream& out) : _out(out) {}
  LevelReport(const LevelReport&) = delete;
  LevelReport& operator=(const LevelReport&) = delete;

  void Subscribe();
  int LevelsEnded() const { return _levelsEnded; }
  int LobbiesShown() const { return _lobbiesShown; }   // RequestLobbyTransition so far
  double GameSeconds() const { return _gameSeconds; }  // of the levels that ended

 private:
  void End(const char* result);

  std::ostream& _out;
  std::vector<engine::Subscription> _subscriptions;
  int _levelNumber = 0;
  std::string _stage;
  std::vector<int> _squadAtPlay;
  std::int64_t _coinsAtPlay = 0;
  float _announcedAt = 0.f;
  bool _running = false;
  int _levelsEnded = 0;
  int _lobbiesShown = 0;
  double _gameSeconds = 0.0;
};
