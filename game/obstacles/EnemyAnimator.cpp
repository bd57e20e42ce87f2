#include "game/obstacles/EnemyAnimator.h"

#include <cstddef>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "framework/pooling/PoolingExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/obstacles/Enemy.h"

const int EnemyAnimator::TurnLeft = engine::Animator::StringToHash("turnLeft");
const int EnemyAnimator::TurnRight = engine::Animator::StringToHash("turnRight");

void EnemyAnimator::Awake() {
  LifetimeToken(_ltt);
  RequireField(*this, animator, "animator");
  for (std::size_t i = 0; i < _bones.size(); ++i)
    RequireField(*this, _bones[i], "_bones[" + std::to_string(i) + "]");
}

void EnemyAnimator::SetEnemy(::Enemy* newEnemy) {
  enemy = newEnemy;
  engine::Transform& place = newEnemy->transform();
  transform().SetPositionAndRotation(place.Position(), place.Rotation());
  transform().SetParent(&place);
  // A pooled model serves many enemies: replacing the handles ends the last enemy's orders, so
  // they neither reach the model on its new enemy nor pile up for as long as the model lives.
  _breakHandsOrder =
      newEnemy->BreakHands.Subscribe([this](bool turnToTheRight) { BreakHands(turnToTheRight); });
  _pushOrder = newEnemy->PushEnemy.Subscribe([this] { ScheduleCollapse(); });
}

void EnemyAnimator::BreakHands(bool turnToTheRight) {
  animator->SetTrigger(turnToTheRight ? TurnRight : TurnLeft);
  ScheduleCollapse();
}

void EnemyAnimator::ScheduleCollapse() {
  Invoke("DisableAnimator", delayBeforeFall, [this] { DisableAnimator(); });
}

void EnemyAnimator::DisableAnimator() {
  animator->SetEnabled(false);
  const glm::vec3 forward = transform().Forward();
  for (engine::Rigidbody* bone : _bones) {
    bone->SetIsKinematic(false);
    bone->AddForce(forward * powerOfFall * engine::Random::Range(1.1f, 1.5f));
  }
}

void EnemyAnimator::Commission() {
  sceneObject().SetActive(true);
  animator->SetEnabled(true);
  for (engine::Rigidbody* bone : _bones) bone->SetIsKinematic(true);
  // Neighbours must not idle in step. The seconds are given as the normalized start on
  // purpose: a looping idle just wraps.
  const engine::AnimatorStateInfo idle = animator->GetCurrentAnimatorStateInfo(0);
  _randomIdleStart = engine::Random::Range(0.f, idle.length);
  animator->Play(idle.shortNameHash, 0, _randomIdleStart);
}

void EnemyAnimator::Decommission() {
  sceneObject().SetActive(false);
  PoolingExt::ReturnToPool(*this);
}
