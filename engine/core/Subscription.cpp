/*
 * Moves and ends subscription handles; an id of zero marks a handle with nothing to end.
 */
#include "engine/core/Subscription.h"

#include "engine/core/DestroyNotifier.h"

namespace engine {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    // The subscription held so far ends before the new one is taken over.
    Dispose();
    _target = std::move(other._target);
    _id = other._id;
    other._id = 0;
  }
  return *this;
}

void Subscription::Dispose() {
  if (_id == 0) return;
  const std::uint64_t id = _id;
  // Zeroed before Unsubscribe, so a Dispose reached again from inside it returns at once.
  _id = 0;
  if (auto target = _target.lock()) target->Unsubscribe(id);
  _target.reset();
}

void Subscription::AddTo(DestroyNotifier& token) && { token.Add(std::move(*this)); }

}  // namespace engine
