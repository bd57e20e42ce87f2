#include "app/bot/LevelReport.h"

#include <cstdio>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "framework/signals/Hub.h"
#include "game/levels/LevelData.h"
#include "game/obstacles/Joint.h"
#include "game/obstacles/Row.h"
#include "game/profile/PlayerProfile.h"

namespace {

std::string List(const std::vector<int>& levels) {
  std::string text = "[";
  for (std::size_t i = 0; i < levels.size(); ++i)
    text += (i ? "," : "") + std::to_string(levels[i]);
  return text + "]";
}

// Rows of the stage whose joints gave way: a broken joint switches its row's triggers off.
int RowsBroken() {
  std::vector<Row*> rows;
  for (const auto& root : engine::Scene::Current().Roots()) root->GetComponentsInChildren(rows);
  int broken = 0;
  for (const Row* row : rows)
    for (const Joint* joint : row->jointsInRow)
      if (!joint->thisJointCollider->Enabled()) {
        ++broken;
        break;
      }
  return broken;
}

}  // namespace

void LevelReport::Subscribe() {
  _subscriptions.push_back(
      Hub::LevelGenerationCompleted.Subscribe([this](const LevelMetaData& meta) {
        _levelNumber = meta.VisualLevelIndex + 1;
        _stage = meta.LevelData ? meta.LevelData->Name() : "?";
        _announcedAt = engine::Time::GameTime();
      }));
  _subscriptions.push_back(Hub::RequestLobbyTransition.Subscribe([this] { ++_lobbiesShown; }));
  _subscriptions.push_back(Hub::GameStarted.Subscribe([this] {
    _squadAtPlay = PlayerProfile::Bodies();
    _coinsAtPlay = PlayerProfile::SoftCurrency();
    _running = true;
  }));
  _subscriptions.push_back(Hub::LevelComplete.Subscribe([this] { End("win"); }));
  _subscriptions.push_back(Hub::LevelFailed.Subscribe([this] { End("fail"); }));
}

void LevelReport::End(const char* result) {
  if (!_running) return;  // a second end of the same run
  _running = false;
  ++_levelsEnded;
  const float seconds = engine::Time::GameTime() - _announcedAt;
  _gameSeconds += seconds;
  char time[32];
  std::snprintf(time, sizeof time, "%.2f s", static_cast<double>(seconds));
  const std::int64_t coins = PlayerProfile::SoftCurrency() - _coinsAtPlay;
  _out << "level " << _levelNumber << " " << _stage << ": squad " << List(_squadAtPlay) << " -> "
       << List(PlayerProfile::Bodies()) << ", rows broken " << RowsBroken() << ", " << result
       << ", " << (coins >= 0 ? "+" : "") << coins << " coins, " << time << std::endl;
}
