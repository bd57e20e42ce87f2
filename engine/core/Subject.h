#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"

namespace engine {

// A multicast stream of values of the types Args (none for a no-payload stream): the engine's
// reactive subject, behind the game's signals and the application's focus and pause streams.
//
//  1. Publishing delivers synchronously to every subscriber present when the publication
//     begins, in subscription order; it returns after the last handler returned.
//  2. No memory: nothing is replayed; publishing with no subscribers does nothing.
//  3. Subscribing or ending a subscription during a delivery changes the list for later
//     publications only: the delivery in progress goes to the list as it was when it began.
//  4. Handlers may publish again (on this or other subjects); nested deliveries complete
//     inside the outer handler.
//  5. A handler's exception is not caught: it ends the delivery and reaches the publisher.
//
// Publishing allocates nothing. The subject must outlive any publication in progress on it
// (scene objects are destroyed at the end of the frame, never inside a delivery).
template <class... Args>
class Subject {
 public:
  using Handler = std::function<void(const Args&...)>;

  Subject() : _core(std::make_shared<Core>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;
  ~Subject() {
    assert(_core->deliveryDepth == 0 &&
           "Subject destroyed while it delivers: it must outlive every publication in progress "
           "on it; destroy its owner at the end of the frame instead");
    _core->Clear();
  }

  // The handler is bound once, here; the returned handle ends the subscription.
  Subscription Subscribe(Handler handler) {
    Core& core = *_core;
    auto entry = std::make_unique<Entry>();
    entry->id = ++core.lastId;
    entry->handler = std::move(handler);
    const std::uint64_t id = entry->id;
    core.entries.push_back(std::move(entry));
    return Subscription(std::weak_ptr<SubscriptionTarget>(_core), id);
  }

  void OnNext(const Args&... values) {
    Core& core = *_core;
    const std::size_t count = core.entries.size();
    if (count == 0) return;
    // Ends made before this publication began skip their entry; ends made during it do not.
    const std::uint64_t startEpoch = core.endEpoch;
    DeliveryScope scope(core);
    for (std::size_t i = 0; i < count; ++i) {
      // Entries are never moved while a delivery runs, and later ones are only appended.
      Entry* entry = core.entries[i].get();
      if (entry->endedAt <= startEpoch) continue;
      entry->handler(values...);
    }
  }

  // Subscriptions still in force.
  std::size_t SubscriberCount() const {
    return static_cast<std::size_t>(
        std::count_if(_core->entries.begin(), _core->entries.end(),
                      [](const auto& e) { return e->endedAt == kInForce; }));
  }

  // Whether `subscription` is one of this subject's and still in force; among those its Id
  // gives the delivery order.
  bool Holds(const Subscription& subscription) const {
    if (!subscription.IsOn(*_core)) return false;
    const auto& entries = _core->entries;
    const auto it = std::lower_bound(
        entries.begin(), entries.end(), subscription.Id(),
        [](const auto& e, std::uint64_t v) { return e->id < v; });
    return it != entries.end() && (*it)->id == subscription.Id() && (*it)->endedAt == kInForce;
  }

  // Ends every subscription (test reset; the game's signals are never completed).
  void Clear() { _core->Clear(); }

 private:
  static constexpr std::uint64_t kInForce = ~std::uint64_t{0};

  struct Entry {
    std::uint64_t id = 0;
    Handler handler;
    std::uint64_t endedAt = kInForce;  // the end epoch it was ended at
  };

  struct Core final : SubscriptionTarget {
    std::vector<std::unique_ptr<Entry>> entries;  // ascending ids
    std::uint64_t lastId = 0;
    std::uint64_t endEpoch = 0;  // counts ends, so a publication knows which came before it
    int deliveryDepth = 0;
    bool hasRemoved = false;

    void Unsubscribe(std::uint64_t id) override {
      auto it = std::lower_bound(entries.begin(), entries.end(), id,
                                 [](const auto& e, std::uint64_t v) { return e->id < v; });
      if (it == entries.end() || (*it)->id != id || (*it)->endedAt != kInForce) return;
      (*it)->endedAt = ++endEpoch;
      hasRemoved = true;
      if (deliveryDepth == 0) Compact();
    }

    void Compact() {
      std::erase_if(entries, [](const auto& e) { return e->endedAt != kInForce; });
      hasRemoved = false;
    }

    void Clear() {
      ++endEpoch;
      for (auto& e : entries)
        if (e->endedAt == kInForce) e->endedAt = endEpoch;
      hasRemoved = !entries.empty();
      if (deliveryDepth == 0) Compact();
    }
  };

  struct DeliveryScope {
    explicit DeliveryScope(Core& c) : core(c) { ++core.deliveryDepth; }
    ~DeliveryScope() {
      if (--core.deliveryDepth == 0 && core.hasRemoved) core.Compact();
    }
    Core& core;
  };

  std::shared_ptr<Core> _core;
};

}  // namespace engine
