#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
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
// Publishing allocates nothing; neither does making a subject, nor its first kInline
// subscriptions (they live inside it); later ones take a block of doubling size now and then,
// never one allocation each. Ending a subscription takes constant time: the entry is marked
// ended at once and the list compacted later, outside any delivery. The subject must outlive
// any publication in progress on it (scene objects are destroyed at the end of the frame,
// never inside a delivery); handles may outlive the subject.
template <class... Args>
class Subject : public SubscriptionTarget {
 public:
  // The standard library's function object keeps a small functor (up to two pointers,
  // trivially copyable) in itself: every handler the game binds ([this], a pointer or two)
  // is stored without allocating, and a bigger one still works. A delegate of our own would
  // add a type to gain nothing the game uses.
  using Handler = std::function<void(const Args&...)>;

  // Not defaulted: a value-initialised subject (std::optional's emplace, `new Subject()`)
  // would zero its inline entries first.
  Subject() {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;
  ~Subject() override {
    assert(_deliveryDepth == 0 &&
           "Subject destroyed while it delivers: it must outlive every publication in progress "
           "on it; destroy its owner at the end of the frame instead");
    Clear();
    for (std::size_t b = 0; b < _blocks.size(); ++b)
      std::allocator<Entry>().deallocate(_blocks[b], BlockSize(b));
  }

  // The handler is bound once, here; the returned handle ends the subscription, and may be
  // moved anywhere (the subject follows it).
  template <class F>
    requires std::constructible_from<Handler, F&&>
  Subscription Subscribe(F&& handler) {
    const std::uint32_t slot = _count;
    if (slot == Capacity()) Grow();
    std::construct_at(&At(slot), std::forward<F>(handler));
    ++_count;
    ++_live;
    return MakeHandle(slot, ++_lastId);
  }

  void OnNext(const Args&... values) {
    if (_count == 0) return;
    DeliveryScope scope(*this);
    // With no ended entry in the list, none is skipped: ends made during the delivery do not
    // count for it.
    if (_live == _count)
      Deliver<false>(values...);
    else
      Deliver<true>(values...);
  }

  // Subscriptions still in force.
  std::size_t SubscriberCount() const { return _live; }

  // Whether `subscription` is one of this subject's and still in force; among those its Id
  // gives the delivery order.
  bool Holds(const Subscription& subscription) const { return subscription.IsOn(*this); }

  // Ends every subscription (test reset; the game's signals are never completed).
  void Clear() {
    ++_endEpoch;
    ForEach(_count, [this](Entry& e) {
      if (!e.InForce()) return;
      Detach(*e.handle);
      e.handle = nullptr;
      e.endedAt = _endEpoch;
    });
    _live = 0;
    Collect();
  }

 private:
  static constexpr std::uint64_t kInForce = ~std::uint64_t{0};
  static constexpr std::uint32_t kInline = 4;  // subscriptions held inside the subject

  struct Entry {
    template <class F>
    explicit Entry(F&& f) : handler(std::forward<F>(f)) {}
    bool InForce() const { return endedAt == kInForce; }

    Handler handler;  // emptied when it ends outside a delivery, so its captures go at once
    std::uint64_t endedAt = kInForce;  // the end epoch it was ended at
    Subscription* handle = nullptr;    // its one handle, while in force
  };

  struct DeliveryScope {
    explicit DeliveryScope(Subject& s) : subject(s) { ++subject._deliveryDepth; }
    ~DeliveryScope() {
      if (--subject._deliveryDepth == 0 && subject._endedDuringDelivery) subject.Compact();
    }
    Subject& subject;
  };

  template <bool kSkipEnded>
  void Deliver(const Args&... values) {
    // Ends made before this publication began skip their entry; ends made during it do not.
    const std::uint64_t startEpoch = _endEpoch;
    // Entries never move while a delivery runs (a subscription made meanwhile goes after
    // them, in a new block if need be), so a running handler stays where it is.
    ForEach(_count, [&](Entry& e) {
      if (!kSkipEnded || e.endedAt > startEpoch) e.handler(values...);
    });
  }

  // Calls `visit` on the first `count` entries in order, a block at a time. The block table
  // is read afresh at each block: a visit may subscribe, which may add a block.
  template <class Visit>
  void ForEach(std::uint32_t count, Visit&& visit) {
    Entry* run = InlineEntries();
    std::uint32_t begin = 0;
    std::uint32_t end = std::min(count, kInline);
    for (std::size_t block = 0;; ++block) {
      for (Entry *e = run, *const stop = run + (end - begin); e != stop; ++e) visit(*e);
      if (end == count) return;
      run = _blocks[block];
      begin = end;
      end = std::min(count, 2 * begin);
    }
  }

  void Unsubscribe(std::uint32_t slot) override {
    Entry& e = At(slot);
    e.handle = nullptr;
    e.endedAt = ++_endEpoch;
    --_live;
    if (_deliveryDepth == 0) e.handler = nullptr;
    Collect();
  }

  void Rebind(std::uint32_t slot, Subscription& handle) override { At(slot).handle = &handle; }

  // After an end: inside a delivery the ended entries wait for it to finish (their handlers
  // may be running); outside one, ended entries at the end of the list go at once, and the
  // others when they outnumber the live ones, which keeps each end constant time on average.
  void Collect() {
    if (_deliveryDepth > 0) {
      _endedDuringDelivery = true;
      return;
    }
    if (_count - _live > _live)
      Compact();
    else
      while (_count > 0 && !At(_count - 1).InForce()) std::destroy_at(&At(--_count));
  }

  // Moves the live entries down over the ended ones, keeping their order; never during a
  // delivery.
  void Compact() {
    std::uint32_t i = 0;
    std::uint32_t kept = 0;
    ForEach(_count, [&](Entry& e) {
      if (!e.InForce()) {
        std::destroy_at(&e);
      } else {
        if (kept != i) {
          Entry& to = *std::construct_at(&At(kept), std::move(e));
          std::destroy_at(&e);
          Relocate(*to.handle, kept);
        }
        ++kept;
      }
      ++i;
    });
    _count = kept;
    _endedDuringDelivery = false;
  }

  Entry* InlineEntries() { return std::launder(reinterpret_cast<Entry*>(_inline)); }
  // Block b holds the kInline << b entries after the inline ones and the blocks before it.
  static std::size_t BlockSize(std::size_t b) { return std::size_t{kInline} << b; }
  std::uint32_t Capacity() const { return kInline << _blocks.size(); }

  Entry& At(std::uint32_t i) {
    if (i < kInline) return InlineEntries()[i];
    const int block = std::bit_width(i / kInline) - 1;
    return _blocks[static_cast<std::size_t>(block)][i - (kInline << block)];
  }

  void Grow() {
    Entry* block = std::allocator<Entry>().allocate(BlockSize(_blocks.size()));
    try {
      _blocks.push_back(block);
    } catch (...) {
      std::allocator<Entry>().deallocate(block, BlockSize(_blocks.size()));
      throw;
    }
  }

  alignas(Entry) std::byte _inline[kInline * sizeof(Entry)];
  std::vector<Entry*> _blocks;
  std::uint64_t _lastId = 0;
  std::uint64_t _endEpoch = 0;  // counts ends, so a publication knows which came before it
  std::uint32_t _count = 0;     // entries in use, ended ones not yet collected included
  std::uint32_t _live = 0;      // entries in force
  int _deliveryDepth = 0;
  bool _endedDuringDelivery = false;  // ended entries wait for the delivery to finish
};

}  // namespace engine
