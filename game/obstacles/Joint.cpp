#include "game/obstacles/Joint.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "framework/signals/SignalExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/obstacles/Enemy.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerBody.h"

void Joint::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  const engine::Collider& volume = RequireField(*this, thisJointCollider, "thisJointCollider");
  // The physics world tells only the trigger's own object, so a volume elsewhere (or a solid
  // one, which would stop the body) would leave the joint deaf.
  if (&volume.sceneObject() != &sceneObject() || !volume.IsTrigger())
    throw std::logic_error(
        engine::ComponentName(*this) +
        "thisJointCollider must be a trigger collider on the joint's own object");
  if (enemiesInJoint.size() > 2) enemiesInJoint.resize(2);
  for (std::size_t i = 0; i < enemiesInJoint.size(); ++i)
    RequireField(*this, enemiesInJoint[i], "enemiesInJoint[" + std::to_string(i) + "]");
  _knockables = AsKnockables(enemiesInJoint);
  for (Enemy* enemy : enemiesInJoint)
    enemy->KnockThisEnemy.Subscribe([this] { BreakThisJoint(); }).AddTo(token);
}

void Joint::OnTriggerEnter(engine::Collider& other) {
  const PlayerAnimator* model = other.GetComponent<PlayerAnimator>();
  PlayerBody* body = model ? model->ReturnBody() : nullptr;
  if (!body) return;
  SignalExt::Fire(body->CollideWithEnemies, _knockables);
}

void Joint::BreakThisJoint() {
  // Only the knock-off that reaches 0 breaks the joint: an enemy knocked off once more (it is
  // also held by a joint its row does not let go of) must not break it a second time.
  if (--_enemiesInJointCount != 0) return;
  engine::Haptics::Play(engine::HapticPulse::Heavy);
  SignalExt::Fire(JointBroken);
  DisableThisJoint();
}

void Joint::DisableThisJoint() {
  thisJointCollider->SetEnabled(false);
  for (Enemy* enemy : enemiesInJoint) SignalExt::Fire(enemy->PushEnemy);
}
