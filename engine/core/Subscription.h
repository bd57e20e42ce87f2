#pragma once

#include <cstdint>

namespace engine {

class DestroyNotifier;
class Subscription;

// Something a subscription can be ended on: a subject. It knows the one handle of each of its
// subscriptions, follows it when the handle moves, and detaches it when the subscription ends
// by any other way (a clear, the target's destruction), so a handle never points at a target
// that is gone or at a slot that was reused.
class SubscriptionTarget {
 protected:
  virtual ~SubscriptionTarget() = default;

  // The handle of a new subscription held in `slot`; it is attached at once (the target
  // learns its address through Rebind).
  Subscription MakeHandle(std::uint32_t slot, std::uint64_t id);
  // The subscription moved to `slot`.
  static void Relocate(Subscription& handle, std::uint32_t slot);
  // The subscription ended without its handle: the handle now does nothing.
  static void Detach(Subscription& handle);

 private:
  friend class Subscription;
  // Ends the subscription in `slot`; its handle has already let go.
  virtual void Unsubscribe(std::uint32_t slot) = 0;
  // The handle of the subscription in `slot` now lives at `handle`.
  virtual void Rebind(std::uint32_t slot, Subscription& handle) = 0;
};

// A move-only handle to one subscription. Ending it (Dispose, or destroying the handle) is
// idempotent and safe after the target itself is gone. Game code does not end subscriptions
// by hand: it hands them to a lifetime token with AddTo.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&& other) noexcept { Take(other); }
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Dispose(); }

  void Dispose();
  bool IsActive() const { return _target != nullptr; }
  // Whether this handle holds a subscription on `target`; its id then orders it among the
  // target's subscriptions (a later subscription has a larger id).
  bool IsOn(const SubscriptionTarget& target) const { return _target == &target; }
  std::uint64_t Id() const { return _id; }

  // Registers the subscription with a lifetime token; it ends when the token's object is
  // destroyed. A token already destroyed ends it at once.
  void AddTo(DestroyNotifier& token) &&;

 private:
  friend class SubscriptionTarget;
  // Attaches itself: the target learns where the handle lives.
  Subscription(SubscriptionTarget& target, std::uint32_t slot, std::uint64_t id)
      : _target(&target), _slot(slot), _id(id) {
    target.Rebind(slot, *this);
  }
  void Take(Subscription& other) noexcept;

  SubscriptionTarget* _target = nullptr;  // null once ended
  std::uint32_t _slot = 0;                // where the target keeps it
  std::uint64_t _id = 0;
};

inline Subscription SubscriptionTarget::MakeHandle(std::uint32_t slot, std::uint64_t id) {
  return Subscription(*this, slot, id);
}

inline void SubscriptionTarget::Relocate(Subscription& handle, std::uint32_t slot) {
  handle._slot = slot;
}

inline void SubscriptionTarget::Detach(Subscription& handle) {
  handle._target = nullptr;
  handle._id = 0;
}

}  // namespace engine
