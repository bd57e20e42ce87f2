#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/bot/LevelRecord.h"
#include "engine/core/Subscription.h"

// One line per level played, as it ends, for whoever watches an autoplay:
//   level 3 crossroads: squad [2,1,1] -> [3,2,1,1], rows broken 2, win, +60 coins, 21.35 s
// the squad when play was pressed and when the level ended, the rows whose joints gave way,
// the result, the coins it paid and the game seconds from the lobby's announcement to the end.
// Given a second stream, it also writes each level's whole LevelRecord there as a JSON line,
// for the balance report: with whether its lobby offered a merge, the stage's row count, the
// bodies recruited, the time in fever and how far the runner came.
// Subscribe it after the screens, so the level's reward is in the wallet when it looks.
class LevelReport {
 public:
  explicit LevelReport(std::ostream& out, std::ostream* records = nullptr)
      : _out(out), _records(records) {}
  LevelReport(const LevelReport&) = delete;
  LevelReport& operator=(const LevelReport&) = delete;

  void Subscribe();
  int LevelsEnded() const { return _levelsEnded; }
  int LobbiesShown() const { return _lobbiesShown; }   // RequestLobbyTransition so far
  double GameSeconds() const { return _gameSeconds; }  // of the levels that ended

 private:
  void Begin();
  void End(const char* result);
  void WriteLine(const LevelRecord& record);
  void ToggleFever(bool on);

  std::ostream& _out;
  std::ostream* _records;
  std::vector<engine::Subscription> _subscriptions;
  engine::Subscription _runnerFever;  // the running body's fever, for this run only
  LevelRecord _record;                // of the level in progress
  std::int64_t _coinsAtPlay = 0;
  int _maxLevel = 0;  // as the squad last announced it
  float _announcedAt = 0.f;
  float _feverSince = -1.f;  // when the fever in progress began; -1: none
  bool _running = false;
  int _levelsEnded = 0;
  int _lobbiesShown = 0;
  double _gameSeconds = 0.0;
};
