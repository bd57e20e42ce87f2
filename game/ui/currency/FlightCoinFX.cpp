/*
 * Runs a countdown on system updates and releases a batch of pooled coins each time it expires.
 * DoAnimation resets the count and registers for updates; the run ends in the same update that
 * releases its last coin. Twenty coins in batches of five take four batches.
 */
#include "game/ui/currency/FlightCoinFX.h"

#include <algorithm>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/pooling/PoolingExt.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "framework/update/UpdateSystemExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/ui/currency/FlightCoin.h"
#include "game/ui/look/UiPoint.h"

void FlightCoinFX::DoAnimation() {
  _coins.clear();
  _spawnedCoins = 0;
  if (_isRunning) return;
  _isRunning = true;
  UpdateSystemExt::StartUpdate(*this);
}

void FlightCoinFX::OnSystemUpdate(float) {
  // The engine's frame time: the coins keep their rhythm whatever the game's time scale.
  _delayTimer -= engine::Time::DeltaTime();
  if (_delayTimer > 0.f) return;
  ReleaseBatch();
  if (_coinsToSpawn <= static_cast<float>(_spawnedCoins)) {
    // Stopped before firing, so a Complete handler can call DoAnimation and start a new run.
    StopRunning();
    SignalExt::Fire(Complete);
  }
}

void FlightCoinFX::ReleaseBatch() {
  if (_coinSpawnBatch < 1) return;
  // The second condition cuts the last batch short: 12 coins in batches of 5 go out as 5, 5 and 2.
  for (std::int32_t i = 0; i < _coinSpawnBatch && _coinsToSpawn > static_cast<float>(_spawnedCoins);
       ++i) {
    FlightCoin& coin = PoolingExt::Pool<FlightCoin>(*_coinTemplate);
    coin.AttachTo(*_attachToTrm);
    glm::vec2 start = UiPoint::PivotOnScreen(*_coinStart);
    start.x += engine::Random::Range(-_randomizationOffset.x, _randomizationOffset.x);
    start.y += engine::Random::Range(-_randomizationOffset.y, _randomizationOffset.y);
    coin.SetPosition(start);
    coin.DoAnimation(start, *_coinDestination, _durationPerCoin);
    // A coin that landed may come back from the pool in the same run; it is listed once.
    if (std::find(_coins.begin(), _coins.end(), &coin) == _coins.end()) _coins.push_back(&coin);
    ++_spawnedCoins;
    // Each coin overwrites the wait, so the batch's last draw counts: 0.08 to 0.12 seconds with
    // the default settings.
    _delayTimer = _delayBetweenSpawns + engine::Random::Range(-_rndDelay, _rndDelay);
  }
}

void FlightCoinFX::Awake() {
  RequireField(*this, _coinTemplate, "_coinTemplate");
  RequireField(*this, _coinStart, "_coinStart");
  RequireField(*this, _coinDestination, "_coinDestination");
  RequireField(*this, _attachToTrm, "_attachToTrm");
  Hub::Cleanup.Subscribe([this] { RecallCoins(); }).AddTo(LifetimeToken(_ltt));
}

void FlightCoinFX::OnDisable() {
  RecallCoins();
  StopRunning();
}

void FlightCoinFX::OnDestroy() { StopRunning(); }

// Recalled coins do not fire CoinFlightComplete, which only an arrival does. Coins that already
// landed are still listed, and Decommission ignores them.
void FlightCoinFX::RecallCoins() {
  for (FlightCoin* coin : _coins) coin->Decommission();
  _coins.clear();
}

void FlightCoinFX::StopRunning() {
  if (!_isRunning) return;
  _isRunning = false;
  UpdateSystemExt::StopUpdate(*this);
}
