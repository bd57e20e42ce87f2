#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "bench/game/BenchGame.h"

class Enemy;
class Joint;
class PlayerBody;
namespace engine {
class SceneObject;
}

namespace gamebench {

// The road of one run on the densest stage, played lap after lap: the stage is built, the
// strongest body a squad can have runs, a finger on the joystick steers it through every gate
// before the first row and into that row's weakest joint, it knocks the joint off and runs on
// while the row's ragdolls fall; the lap ends kSettleSeconds after the break. The next lap
// loads the stage anew (not a measured frame). The constructor plays one whole lap, so that
// every list a frame uses has grown to its size.
class RoadLap {
 public:
  static constexpr float kSettleSeconds = 2.5f;  // the run goes on this long after the break

  // Frames of one kind: how many, the allocations they made, the most one of them made.
  struct Tally {
    std::int64_t frames = 0;
    std::uint64_t allocations = 0;
    std::uint64_t most = 0;
    void Add(std::uint64_t made);
  };

  RoadLap();

  bool Over() const;
  // Loads the stage again and starts the next run. Allocates: not a frame of the run.
  void NextLap();
  // Steers, runs one frame and tallies the allocations it made.
  void Frame();
  // Whether the lap played so far went its way: every gate passed taken, the row broken once
  // reached, the recruits saved, the body still running.
  bool OnCourse() const;

  const std::string& StageName() const { return _stageName; }
  std::size_t EnemyCount() const { return _enemies.size(); }
  int Laps() const { return _laps; }
  // Frames in which enemy models were taken from their pools (each lap's stage is new, so its
  // models are copied anew), and every other frame of the run.
  const Tally& PoolTakes() const { return _poolTakes; }
  const Tally& Steady() const { return _steady; }

 private:
  struct Lane {
    float z;  // held until the body's feet have passed it
    float x;
  };

  void StartRun();
  void Steer();
  std::size_t ModelsTaken() const;  // enemies with their model

  BenchGame _game;
  std::size_t _stageIndex = 0;
  std::string _stageName;
  int _strongest = 0;
  std::vector<Lane> _lanes;  // the gates before the first row, then its weakest joint
  std::vector<Enemy*> _enemies;
  std::vector<Joint*> _firstRow;
  std::vector<engine::SceneObject*> _gates;  // those before the first row
  PlayerBody* _runner = nullptr;
  std::size_t _modelsTaken = 0;
  float _brokenAt = -1.f;  // game time of the break; below 0 until then
  float _deadline = 0.f;   // game time by which the lap must be over
  int _laps = 0;
  Tally _poolTakes;
  Tally _steady;
};

}  // namespace gamebench
