#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "bench/game/BenchGame.h"

class Enemy;
class PlayerBody;

namespace gamebench {

// The game composed from the shipped content on the headless host, in the middle of a run on
// its densest stage (the one with the most enemies): the strongest body runs and a finger on
// the joystick steers it from side to side, every enemy's model stands idling, the gates are
// in place. So that every measured frame plays the same state, the body never reaches the
// first row: once it comes within kRowMargin of it, it is put back kLoopLength units, onto
// the stretch past the gates before that row, as if it ran that stretch again.
class RunningStage {
 public:
  static constexpr float kRowMargin = 10.f;   // world units short of the first row
  static constexpr float kLoopLength = 30.f;  // world units it is put back

  RunningStage();
  RunningStage(const RunningStage&) = delete;
  RunningStage& operator=(const RunningStage&) = delete;

  // Moves the finger, puts the body back when it is due, runs one frame.
  void Frame();

  const std::string& StageName() const { return _stageName; }
  std::size_t EnemyCount() const { return _enemies.size(); }
  std::size_t ModelsShown() const;  // enemies standing with an idling model
  bool Running() const;             // the body still runs, steered
  int PutBacks() const { return _putBacks; }

 private:
  void BringModelsWhenNoRowDoes();

  BenchGame _game;
  std::string _stageName;
  std::vector<Enemy*> _enemies;
  PlayerBody* _runner = nullptr;
  float _turnBackZ = 0.f;
  float _fingerPhase = 0.f;
  int _putBacks = 0;
};

}  // namespace gamebench
