/*
 * Gives an enemy its pooled model after a delay and passes knocks on as signals, which the model
 * and the joint act on without being called directly.
 */
#include "game/obstacles/Enemy.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"
#include "framework/pooling/PoolingExt.h"
#include "framework/signals/SignalExt.h"
#include "game/obstacles/EnemyAnimator.h"

void Enemy::EnableAndConfigureModel() {
  Invoke("GetModelFromPool", _delay, [this] { GetModelFromPool(); });
}

void Enemy::GetModelFromPool() {
  // The negative test comes first, since the cast would turn -1 into a huge index.
  if (Level < 0 || static_cast<std::size_t>(Level) >= enemiesByLevel.size() ||
      !enemiesByLevel[static_cast<std::size_t>(Level)])
    throw std::out_of_range(engine::ComponentName(*this) + "no model for level " +
                            std::to_string(Level) + " (enemiesByLevel has " +
                            std::to_string(enemiesByLevel.size()) + " entries)");
  PoolingExt::Pool<EnemyAnimator>(*enemiesByLevel[static_cast<std::size_t>(Level)]).SetEnemy(this);
}

std::vector<IKnockable*> AsKnockables(const std::vector<Enemy*>& enemies) {
  // Converts pointer by pointer, as an Enemy's IKnockable base may lie at a different address.
  return {enemies.begin(), enemies.end()};
}

void Enemy::KnockOffThisEnemy(bool turnToTheRight) {
  SignalExt::Fire(KnockThisEnemy);
  SignalExt::Fire(BreakHands, turnToTheRight);
}
