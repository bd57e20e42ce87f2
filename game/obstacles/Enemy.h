#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "framework/signals/Signal.h"
#include "game/player/IKnockable.h"

namespace engine {
class Template;
}

// A levelled figure of an enemy row. The stage holds the enemy without a model; when the run
// begins it takes its look, an EnemyAnimator, from the pool after Delay seconds.
class Enemy : public engine::Component, public IKnockable {
 public:
  Signal<> KnockThisEnemy;  // the enemy has been knocked off (its joint listens)
  Signal<bool> BreakHands;  // the model plays its turn: true to the right
  Signal<> PushEnemy;       // the model collapses

  // Handed in by the stage's row: the enemy's level and the models it may take.
  struct Wiring {
    std::int32_t Level = 1;  // index into enemiesByLevel
    // Model templates (each carrying an EnemyAnimator), entry n the look of level n.
    std::vector<const engine::Template*> enemiesByLevel;
  };

  explicit Enemy(Wiring wiring)
      : Level(wiring.Level), enemiesByLevel(std::move(wiring.enemiesByLevel)) {}

  const std::vector<const engine::Template*>& EnemiesByLevel() const { return enemiesByLevel; }

  // Seconds after the run starts until the model shows; set by its row.
  float Delay() const { return _delay; }
  void SetDelay(float seconds) { _delay = seconds; }

  // The enemies it holds hands with, one joint each: its model reaches for them. Told by the
  // row once its joints are known.
  const std::vector<const Enemy*>& HandsHeld() const { return handsHeld; }
  void HoldHandsWith(const Enemy& other) { handsHeld.push_back(&other); }

  // Schedules GetModelFromPool Delay seconds from now.
  void EnableAndConfigureModel();
  // Takes the model of Level from its pool and hands it this enemy. A level without a model
  // throws std::out_of_range naming the enemy's object.
  void GetModelFromPool();
  // Publishes KnockThisEnemy, then BreakHands.
  void KnockOffThisEnemy(bool turnToTheRight);

  std::int32_t KnockLevel() const override { return Level; }
  void KnockOff(bool turnToTheRight) override { KnockOffThisEnemy(turnToTheRight); }

 private:
  std::int32_t Level;
  std::vector<const engine::Template*> enemiesByLevel;
  float _delay = 0.f;
  std::vector<const Enemy*> handsHeld;
};

// The same enemies as a body's collision rule sees them.
std::vector<IKnockable*> AsKnockables(const std::vector<Enemy*>& enemies);
