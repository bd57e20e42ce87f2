/*
 * Moves and ends subscription handles so that the target's record of its one handle stays in step
 * with where that handle lives.
 */
#include "engine/core/Subscription.h"

#include "engine/core/DestroyNotifier.h"

namespace engine {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Dispose();
    Take(other);
  }
  return *this;
}

void Subscription::Take(Subscription& other) noexcept {
  _target = other._target;
  _slot = other._slot;
  _id = other._id;
  if (_target == nullptr) return;
  SubscriptionTarget::Detach(other);
  _target->Rebind(_slot, *this);
}

void Subscription::Dispose() {
  if (_target == nullptr) return;
  // Detach nulls _target, so it is copied first; with the handle already let go, a repeated
  // Dispose returns early.
  SubscriptionTarget* target = _target;
  SubscriptionTarget::Detach(*this);
  target->Unsubscribe(_slot);
}

void Subscription::AddTo(DestroyNotifier& token) && { token.Add(std::move(*this)); }

}  // namespace engine
