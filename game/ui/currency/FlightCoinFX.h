#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "framework/signals/Signal.h"
#include "framework/update/IUpdatable.h"

namespace engine {
class DestroyNotifier;
class Template;
class Transform;
class UiRect;
}  // namespace engine

class FlightCoin;

// Releases pooled coins in timed batches from _coinStart towards _coinDestination (screen
// pixels). A run starts with DoAnimation and ends, with Complete, once the last batch is out
// (before those coins land). On Cleanup, and when disabled, the coins of the current run go
// back to the pool at once. It takes frame updates only during a run.
class FlightCoinFX : public engine::Component, public IUpdatable {
 public:
  // How a run releases its coins.
  struct Run {
    float durationPerCoin = 0.3f;     // seconds of flight per coin, before its own variation
    float delayBetweenSpawns = 0.1f;  // seconds between batches
    float rndDelay = 0.02f;           // seconds; the wait varies by up to this either way
    float coinsToSpawn = 20.f;        // coins per run
    std::int32_t coinSpawnBatch = 5;  // coins per batch; below 1 nothing is released
    glm::vec2 randomizationOffset{100.f, 100.f};  // pixels; start points vary by up to this
  };

  struct Wiring {
    const engine::Template* coinTemplate = nullptr;  // carries a FlightCoin
    engine::UiRect* coinStart = nullptr;
    engine::UiRect* coinDestination = nullptr;  // followed during flight
    engine::Transform* attachToTrm = nullptr;   // the flying coins' parent
    Run run;
  };

  explicit FlightCoinFX(const Wiring& wiring)
      : _durationPerCoin(wiring.run.durationPerCoin),
        _delayBetweenSpawns(wiring.run.delayBetweenSpawns),
        _rndDelay(wiring.run.rndDelay),
        _coinsToSpawn(wiring.run.coinsToSpawn),
        _coinSpawnBatch(wiring.run.coinSpawnBatch),
        _randomizationOffset(wiring.run.randomizationOffset),
        _coinTemplate(wiring.coinTemplate),
        _coinStart(wiring.coinStart),
        _coinDestination(wiring.coinDestination),
        _attachToTrm(wiring.attachToTrm) {}

  engine::DestroyNotifier* _ltt = nullptr;  // the token on this object when unset

  Signal<> Complete;  // the last batch of a run has been released

  // Starts a run: forgets (without recalling) the coins of the previous run.
  void DoAnimation();

  float CoinsToSpawn() const { return _coinsToSpawn; }
  const std::vector<FlightCoin*>& Coins() const { return _coins; }
  std::int32_t SpawnedCoins() const { return _spawnedCoins; }
  bool IsRunning() const { return _isRunning; }

  void OnSystemUpdate(float deltaTime) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float _durationPerCoin;
  float _delayBetweenSpawns;
  float _rndDelay;
  float _coinsToSpawn;
  std::int32_t _coinSpawnBatch;
  glm::vec2 _randomizationOffset;
  const engine::Template* _coinTemplate;
  engine::UiRect* _coinStart;
  engine::UiRect* _coinDestination;
  engine::Transform* _attachToTrm;

  void ReleaseBatch();
  void RecallCoins();
  void StopRunning();

  std::vector<FlightCoin*> _coins;  // this run's, each once, in release order
  std::int32_t _spawnedCoins = 0;
  float _delayTimer = 0.f;
  bool _isRunning = false;
};
