#include "game/obstacles/EnemyAnimator.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConeTwistLink.h"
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
  for (std::size_t i = 0; i < _limbs.size(); ++i)
    RequireField(*this, _limbs[i], "_limbs[" + std::to_string(i) + "]");
}

void EnemyAnimator::SetEnemy(::Enemy* newEnemy) {
  enemy = newEnemy;
  engine::Transform& place = newEnemy->transform();
  transform().SetPositionAndRotation(place.Position(), place.Rotation());
  transform().SetParent(&place);
  HoldHands(*newEnemy);
  // A pooled model serves many enemies: replacing the handles ends the last enemy's orders, so
  // they neither reach the model on its new enemy nor pile up for as long as the model lives.
  _breakHandsOrder =
      newEnemy->BreakHands.Subscribe([this](bool turnToTheRight) { BreakHands(turnToTheRight); });
  _pushOrder = newEnemy->PushEnemy.Subscribe([this] { ScheduleCollapse(); });
}

void EnemyAnimator::HoldHands(const ::Enemy& standingOn) {
  using Part = engine::ProceduralMotion::Part;
  const glm::vec3 here = standingOn.transform().Position();
  const glm::quat facing = standingOn.transform().Rotation();
  // Each arm takes the nearest neighbour on its side; their hands meet halfway.
  std::array<HandReach::Held, 2> held{HandReach::Down(), HandReach::Down()};
  std::array<float, 2> nearest{0.f, 0.f};
  for (const ::Enemy* other : standingOn.HandsHeld()) {
    const float meetingX = (glm::inverse(facing) * (other->transform().Position() - here)).x * 0.5f;
    const std::size_t side = meetingX < 0.f ? 0 : 1;
    if (nearest[side] != 0.f && std::abs(meetingX) >= std::abs(nearest[side])) continue;
    nearest[side] = meetingX;
    held[side] = _hands[side].Toward(meetingX);
  }
  engine::ProceduralMotion::Pose pose{};
  pose[static_cast<std::size_t>(Part::ArmL)].rotation = held[0].rotation;
  pose[static_cast<std::size_t>(Part::ArmR)].rotation = held[1].rotation;
  animator->SetHeldPose(pose);
  for (std::size_t side = 0; side < held.size(); ++side) _hands[side].Show(held[side]);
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
  for (engine::ConeTwistLink* limb : _limbs) Loosen(*limb);
  Invoke("Settle", settleAfter, [this] { Settle(); });
}

void EnemyAnimator::Settle() {
  StiffenLimbs();
  for (engine::Rigidbody* bone : _bones) bone->Sleep();
}

void EnemyAnimator::StiffenLimbs() {
  for (engine::ConeTwistLink* limb : _limbs) Stiffen(*limb);
}

void EnemyAnimator::Stiffen(engine::ConeTwistLink& limb) {
  limb.SetEnabled(false);
  if (auto* collider = limb.sceneObject().GetComponent<engine::Collider>())
    collider->SetEnabled(false);
  limb.Body().SetEnabled(false);
}

void EnemyAnimator::Loosen(engine::ConeTwistLink& limb) {
  if (limb.Enabled()) return;  // loose since an earlier order
  engine::Rigidbody& bone = limb.Body();
  bone.SetIsKinematic(false);
  // The body before its collider: a collider joining first would stand alone, static.
  bone.SetEnabled(true);
  if (auto* collider = limb.sceneObject().GetComponent<engine::Collider>())
    collider->SetEnabled(true);
  limb.SetEnabled(true);
  // A pooled limb still carries the speed it last fell with.
  bone.SetVelocity(glm::vec3(0.f));
  bone.SetAngularVelocity(glm::vec3(0.f));
}

void EnemyAnimator::Commission() {
  sceneObject().SetActive(true);
  animator->SetEnabled(true);
  for (engine::Rigidbody* bone : _bones) bone->SetIsKinematic(true);
  CancelInvoke("Settle");  // a fall on the model's last enemy
  StiffenLimbs();
  // Neighbours must not idle in step. The seconds are given as the normalized start on
  // purpose: a looping idle just wraps.
  const engine::AnimatorStateInfo idle = animator->GetCurrentAnimatorStateInfo(0);
  _randomIdleStart = engine::Random::Range(0.f, idle.length);
  animator->Play(idle.shortNameHash, 0, _randomIdleStart);
}

void EnemyAnimator::Decommission() {
  // Before the model goes inactive: active again, fallen limbs would rejoin the world first.
  StiffenLimbs();
  sceneObject().SetActive(false);
  PoolingExt::ReturnToPool(*this);
}
