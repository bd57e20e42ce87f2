/*
 * Links one joint's break signal to two particle systems, requiring all three references first so
 * that the handler can use them without null checks.
 */
#include "game/obstacles/BreakJointVFX.h"

#include "engine/core/DestroyNotifier.h"
#include "engine/effects/ParticleSystem.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/obstacles/Joint.h"

void BreakJointVFX::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, thisParticleSystem, "thisParticleSystem");
  RequireField(*this, flash, "flash");
  RequireField(*this, joint, "joint")
      .JointBroken
      .Subscribe([this] {
        thisParticleSystem->Play();
        flash->Play();
      })
      .AddTo(token);
}
