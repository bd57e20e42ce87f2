#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class DestroyNotifier;

// Something a subscription can be ended on: a subject, a stream.
class SubscriptionTarget {
 public:
  virtual ~SubscriptionTarget() = default;
  virtual void Unsubscribe(std::uint64_t id) = 0;
};

// A move-only handle to one subscription. Ending it (Dispose, or destroying the handle) is
// idempotent and safe after the target itself is gone. Game code does not end subscriptions
// by hand: it hands them to a lifetime token with AddTo.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<SubscriptionTarget> target, std::uint64_t id)
      : _target(std::move(target)), _id(id) {}
  Subscription(Subscription&& other) noexcept { *this = std::move(other); }
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Dispose(); }

  void Dispose();
  bool IsActive() const { return _id != 0 && !_target.expired(); }
  // Whether this handle holds a subscription on `target`; its id then orders it among the
  // target's subscriptions (a later subscription has a larger id).
  bool IsOn(const SubscriptionTarget& target) const {
    return _id != 0 && _target.lock().get() == &target;
  }
  std::uint64_t Id() const { return _id; }

  // Registers the subscription with a lifetime token; it ends when the token's object is
  // destroyed. A token already destroyed ends it at once.
  void AddTo(DestroyNotifier& token) &&;

 private:
  std::weak_ptr<SubscriptionTarget> _target;
  std::uint64_t _id = 0;
};

}  // namespace engine
