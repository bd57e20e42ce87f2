#include "game/player/PlayerAnimator.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/player/PlayerBody.h"

const int PlayerAnimator::Speed = engine::Animator::StringToHash("speed");
const int PlayerAnimator::Fallen = engine::Animator::StringToHash("fallen");

void PlayerAnimator::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, animator, "animator");
  PlayerBody& body = RequireField(*this, playerBody, "playerBody");
  RequireField(*this, bodyCollider, "bodyCollider");
  // A model first shown during a run missed the squad's announcement; its body did not.
  _maxSpeed = body.MaxSpeed();
  Hub::UpdateMaxSpeed.Subscribe([this](float value) { _maxSpeed = value; }).AddTo(token);
  body.IncreaseSpeed.Subscribe([this] { ChangeSpeed(); }).AddTo(token);
  body.DecreaseSpeed.Subscribe([this] { ChangeSpeed(); }).AddTo(token);
  body.Started.Subscribe([this] { ChangeSpeed(); }).AddTo(token);
  // A merge in the lobby leaves "speed" alone; a power gate during the run sets it.
  body.lvlIncreased
      .Subscribe([this] {
        if (playerBody->IsMoving()) ChangeSpeed();
      })
      .AddTo(token);
  body.Fall.Subscribe([this] { Fall(); }).AddTo(token);
}

void PlayerAnimator::Start() {
  // Bodies in the lobby must not idle in step. The seconds are given as the normalized start
  // on purpose: a looping idle just wraps.
  const engine::AnimatorStateInfo idle = animator->GetCurrentAnimatorStateInfo(0);
  _randomIdleStart = engine::Random::Range(0.f, idle.length);
  animator->Play(idle.shortNameHash, 0, _randomIdleStart);
}

void PlayerAnimator::OnEnable() {
  bodyCollider->SetEnabled(true);
  SignalExt::Fire(playerBody->SetNewCollider, bodyCollider);
}

void PlayerAnimator::OnDisable() { bodyCollider->SetEnabled(false); }

void PlayerAnimator::ChangeSpeed() {
  // The squad's content keeps the maximum above the start speed; a maximum of 0 here means
  // the body was never tuned, and dividing by it would hand the controller infinity.
  if (!(_maxSpeed > 0.f))
    throw std::logic_error(engine::ComponentName(*this) +
                           "ChangeSpeed with a maximum speed of 0: the squad's tuning "
                           "(Hub::UpdateMaxSpeed) must reach the body before its run starts");
  _realSpeed = playerBody->Speed();
  _speed = _realSpeed / _maxSpeed;
  animator->SetFloat(Speed, _speed);
}

void PlayerAnimator::Fall() { animator->SetTrigger(Fallen); }
