/*
 * Implements the handle: each call looks its slot up again by id, so a stale handle finds nothing
 * and falls through to a default answer or no effect. Setters write straight into the slot and
 * return the handle, so chains work on a dead tween too.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <stdexcept>

#include "engine/tween/TweenSystem.h"

namespace engine {

bool Tween::IsActive() const { return TweenSystem::Find(_id) != nullptr; }

bool Tween::IsPlaying() const {
  const TweenSlot* slot = TweenSystem::Find(_id);
  return slot && slot->playing && !slot->finished;
}

// False as well for a tween that ended and removed itself; only a kept one still has a slot to
// ask.
bool Tween::IsComplete() const {
  const TweenSlot* slot = TweenSystem::Find(_id);
  return slot && slot->finished;
}

float Tween::Duration() const {
  const TweenSlot* slot = TweenSystem::Find(_id);
  return slot ? slot->duration : 0.f;
}

float Tween::Elapsed() const {
  const TweenSlot* slot = TweenSystem::Find(_id);
  return slot ? slot->elapsed : 0.f;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenSlot* slot = TweenSystem::Find(_id)) slot->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenSlot* slot = TweenSystem::Find(_id)) slot->delay = std::max(0.f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  TweenSlot* slot = TweenSystem::Find(_id);
  if (!slot) return *this;
  if (slot->property == TweenProperty::Sequence && loops != 1)
    throw std::logic_error("Tween:: a sequence plays once; loop the tweens inside it instead");
  // Any negative count is stored as -1, and 0 becomes one loop.
  slot->loops = loops < 0 ? -1 : std::max(1, loops);
  slot->loopType = type;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (TweenSlot* slot = TweenSystem::Find(_id)) slot->autoKill = autoKill;
  return *this;
}

// Replaces an earlier callback. The callback is used up when it runs, so a restarted tween needs a
// new one to report again.
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (TweenSlot* slot = TweenSystem::Find(_id)) slot->onComplete = std::move(callback);
  return *this;
}

// Doesn't revive a finished tween, since the update skips those; that takes Restart.
void Tween::Play() {
  if (TweenSlot* slot = TweenSystem::Find(_id)) slot->playing = true;
}

void Tween::Pause() {
  if (TweenSlot* slot = TweenSystem::Find(_id)) slot->playing = false;
}

void Tween::Restart() { TweenSystem::Restart(_id); }

void Tween::Kill(bool complete) { TweenSystem::Kill(_id, complete); }

}  // namespace engine
