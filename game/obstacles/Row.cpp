/*
 * Wires the row once, in Awake: a joint that breaks leads to DisableThisJoint on the others, and
 * the start of the run brings each enemy's model after its own delay.
 */
#include "game/obstacles/Row.h"

#include <cstddef>
#include <string>

#include "engine/core/DestroyNotifier.h"
#include "framework/signals/Hub.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/obstacles/Enemy.h"
#include "game/obstacles/Joint.h"

void Row::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  // Checked whole before anything subscribes: a refused row must not half work.
  for (std::size_t i = 0; i < jointsInRow.size(); ++i)
    RequireField(*this, jointsInRow[i], "jointsInRow[" + std::to_string(i) + "]");
  for (std::size_t i = 0; i < enemiesInRow.size(); ++i)
    RequireField(*this, enemiesInRow[i], "enemiesInRow[" + std::to_string(i) + "]");
  for (Joint* joint : jointsInRow)
    joint->JointBroken.Subscribe([this, joint] { DisableOtherJoints(*joint); }).AddTo(token);
  for (Enemy* enemy : enemiesInRow) {
    // Three enemies get 0, 1 and 2 seconds.
    enemy->SetDelay(_delay);
    _delay += 1.f;
    Hub::GameStarted.Subscribe([enemy] { enemy->EnableAndConfigureModel(); }).AddTo(token);
  }
}

// The broken joint is skipped because BreakThisJoint disables it right after firing JointBroken; a
// second call would push its enemies twice.
void Row::DisableOtherJoints(const Joint& brokenJoint) {
  for (Joint* joint : jointsInRow)
    if (joint != &brokenJoint) joint->DisableThisJoint();
}
