/*
 * Assembles a record of each level from the game's signals and writes it out when the level ends.
 * The announcement sets the name and start time, the lobby sets whether a merge was on offer,
 * Begin notes the squad and wallet at play, and End works out the differences. One record is
 * reused from level to level, so a field that no step sets again would carry over from the level
 * before.
 */
#include "app/bot/LevelReport.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "framework/signals/Hub.h"
#include "game/levels/Level.h"
#include "game/levels/LevelData.h"
#include "game/obstacles/Joint.h"
#include "game/obstacles/Row.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"

namespace {

std::string List(const std::vector<int>& levels) {
  std::string text = "[";
  for (std::size_t i = 0; i < levels.size(); ++i)
    text += (i ? "," : "") + std::to_string(levels[i]);
  return text + "]";
}

template <class T>
std::vector<T*> InScene() {
  std::vector<T*> found;
  for (const auto& root : engine::Scene::Current().Roots()) root->GetComponentsInChildren(found);
  return found;
}

// The stage's rows, and those whose joints gave way: a broken joint switches its row's
// triggers off.
void CountRows(LevelRecord& record) {
  // Rows are counted in the live scene, so this has to run while the ended level's stage is still
  // there.
  const std::vector<Row*> rows = InScene<Row>();
  record.rows = static_cast<int>(rows.size());
  record.rowsBroken = 0;
  for (const Row* row : rows)
    for (const Joint* joint : row->JointsInRow())
      if (!joint->ThisJointCollider()->Enabled()) {
        ++record.rowsBroken;
        // One disabled collider is enough; without the break a row with three of them would count
        // as three broken rows.
        break;
      }
}

// Two bodies of one level below the top: the lobby offers a merge.
bool CanMerge(std::vector<int> levels, int maxLevel) {
  // Sorting the copy puts equal levels side by side. [3,1,3,2] becomes [1,2,3,3], which offers a
  // merge if the top level is 5 but not if it is 3.
  std::sort(levels.begin(), levels.end());
  for (std::size_t i = 0; i + 1 < levels.size(); ++i)
    if (levels[i] == levels[i + 1] && levels[i] < maxLevel) return true;
  return false;
}

}  // namespace

// Call it once: a second call would add a second handler to each signal, and every lobby would
// count twice.
void LevelReport::Subscribe() {
  _subscriptions.push_back(
      Hub::LevelGenerationCompleted.Subscribe([this](const LevelMetaData& meta) {
        _record.level = meta.VisualLevelIndex + 1;
        _record.stage = meta.LevelData ? meta.LevelData->Name() : "?";
        // The clock starts at the announcement, so the level's seconds include the time spent in
        // the lobby.
        _announcedAt = engine::Time::GameTime();
      }));
  _subscriptions.push_back(Hub::UpdateMaxLevel.Subscribe([this](int level) { _maxLevel = level; }));
  // The stage has placed the squad by now, cut to its places, and nothing is merged yet.
  _subscriptions.push_back(Hub::RequestLobbyTransition.Subscribe([this] {
    ++_lobbiesShown;
    _record.canMerge = CanMerge(PlayerProfile::Bodies(), _maxLevel);
  }));
  _subscriptions.push_back(Hub::GameStarted.Subscribe([this] { Begin(); }));
  _subscriptions.push_back(
      Hub::LevelProgressChanged.Subscribe([this](float p) { _record.progress = p; }));
  _subscriptions.push_back(Hub::LevelComplete.Subscribe([this] { End("win"); }));
  _subscriptions.push_back(Hub::LevelFailed.Subscribe([this] { End("fail"); }));
}

void LevelReport::Begin() {
  _record.squadIn = PlayerProfile::Bodies();
  _coinsAtPlay = PlayerProfile::SoftCurrency();
  // Cleared here because the progress handler just stores the latest value, and a run without that
  // signal would keep the last run's.
  _record.progress = 0.0;
  _record.feverSeconds = 0.0;
  _feverSince = -1.f;
  // The previous runner's subscription goes first; if no stage has a strongest body, none replaces
  // it and the fever time stays 0.
  _runnerFever.Dispose();
  // The stage's strongest body is the one that runs.
  for (const Level* level : InScene<Level>())
    if (PlayerBody* runner = level->Strongest())
      _runnerFever = runner->ToggledFeverMode.Subscribe([this](bool on) { ToggleFever(on); });
  _running = true;
}

void LevelReport::ToggleFever(bool on) {
  const float now = engine::Time::GameTime();
  // Each call closes the stretch in progress: on at 10 and off at 12.5 adds 2.5. A repeated on at
  // 11 adds 1 and starts again from 11, so the sum stays the same, and a repeated off adds
  // nothing.
  if (_feverSince >= 0.f) _record.feverSeconds += now - _feverSince;
  _feverSince = on ? now : -1.f;
}

void LevelReport::End(const char* result) {
  if (!_running) return;  // a second end of the same run
  _running = false;
  ToggleFever(false);  // a fever still on when the run ends counts up to here
  _runnerFever.Dispose();
  ++_levelsEnded;
  _record.seconds = engine::Time::GameTime() - _announcedAt;
  _gameSeconds += _record.seconds;
  _record.squadOut = PlayerProfile::Bodies();
  // The sizes are cast before subtracting, so a squad that shrank gives a negative number rather
  // than wrapping round as unsigned.
  _record.recruited =
      static_cast<int>(_record.squadOut.size()) - static_cast<int>(_record.squadIn.size());
  _record.coins = PlayerProfile::SoftCurrency() - _coinsAtPlay;
  _record.result = result;
  CountRows(_record);
  WriteLine(_record);
  // std::endl flushes, so the record is handed on as soon as its level ends.
  if (_records) *_records << ToJsonLine(_record) << std::endl;
}

void LevelReport::WriteLine(const LevelRecord& r) {
  char time[32];
  std::snprintf(time, sizeof time, "%.2f s", r.seconds);
  // A negative amount prints its own sign, so the plus is added for the others: +60, +0, -20.
  _out << "level " << r.level << " " << r.stage << ": squad " << List(r.squadIn) << " -> "
       << List(r.squadOut) << ", rows broken " << r.rowsBroken << ", " << r.result << ", "
       << (r.coins >= 0 ? "+" : "") << r.coins << " coins, " << time << std::endl;
}
