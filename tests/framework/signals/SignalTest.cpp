#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "framework/signals/Signal.h"
#include "framework/signals/SignalExt.h"

namespace {

// Delivery rules of the game's signal, on local signals. Each listener appends its name and
// the value it saw to one journal.
class SignalTest : public ::testing::Test {
 protected:
  Signal<int> _signal;
  std::vector<std::string> _journal;
  std::vector<engine::Subscription> _subscriptions;

  void Listen(std::string name) {
    _subscriptions.push_back(_signal.Subscribe(
        [this, name](const int& v) { _journal.push_back(name + std::to_string(v)); }));
  }
};

TEST_F(SignalTest, DeliversInSubscriptionOrderAndNeverReplays) {
  SignalExt::Fire(_signal, 1);  // nobody listens yet: nothing happens
  Listen("a");
  Listen("b");
  SignalExt::Fire(_signal, 2);
  Listen("late");
  SignalExt::Fire(_signal, 3);
  EXPECT_EQ(_journal, (std::vector<std::string>{"a2", "b2", "a3", "b3", "late3"}));
}

TEST_F(SignalTest, SubscribingDuringADeliveryCountsFromTheNextPublication) {
  Listen("a");
  bool added = false;
  _subscriptions.push_back(_signal.Subscribe([&](const int&) {
    if (!added) Listen("new");
    added = true;
  }));
  Listen("c");
  SignalExt::Fire(_signal, 1);
  SignalExt::Fire(_signal, 2);
  EXPECT_EQ(_journal, (std::vector<std::string>{"a1", "c1", "a2", "c2", "new2"}));
}

TEST_F(SignalTest, EndingSubscriptionsDuringADeliveryCountsFromTheNextPublication) {
  Listen("a");
  // A listener that disconnects itself and the one after it.
  std::optional<engine::Subscription> self;
  self = _signal.Subscribe([&](const int& v) {
    _journal.push_back("self" + std::to_string(v));
    self->Dispose();
    _subscriptions.back().Dispose();
  });
  Listen("c");
  SignalExt::Fire(_signal, 1);
  SignalExt::Fire(_signal, 2);
  EXPECT_EQ(_journal, (std::vector<std::string>{"a1", "self1", "c1", "a2"}));
  EXPECT_EQ(_signal.SubscriberCount(), 1u);
}

TEST_F(SignalTest, AFailingHandlerStopsTheDeliveryAndReachesThePublisher) {
  Listen("a");
  bool fail = true;
  _subscriptions.push_back(_signal.Subscribe([&](const int&) {
    if (fail) throw std::runtime_error("handler failed");
  }));
  Listen("c");
  EXPECT_THROW(SignalExt::Fire(_signal, 1), std::runtime_error);
  fail = false;
  SignalExt::Fire(_signal, 2);  // the list survives the failure
  EXPECT_EQ(_journal, (std::vector<std::string>{"a1", "a2", "c2"}));
}

TEST_F(SignalTest, NestedPublicationsCompleteInsideTheOuterHandler) {
  Signal<> other;
  _subscriptions.push_back(other.Subscribe([&] { _journal.push_back("other"); }));
  _subscriptions.push_back(_signal.Subscribe([&](const int& v) {
    _journal.push_back("outer" + std::to_string(v));
    if (v == 1) {
      SignalExt::Fire(other);
      SignalExt::Fire(_signal, 2);  // the same signal, reentrant
    }
    _journal.push_back("end" + std::to_string(v));
  }));
  Listen("b");
  SignalExt::Fire(_signal, 1);
  EXPECT_EQ(_journal,
            (std::vector<std::string>{"outer1", "other", "outer2", "end2", "b2", "end1", "b1"}));
}

// The end made inside the outer delivery precedes the nested publication, not the outer one.
TEST_F(SignalTest, ANestedPublicationSkipsASubscriptionEndedBeforeIt) {
  _subscriptions.push_back(_signal.Subscribe([&](const int& v) {
    if (v != 1) return;
    _subscriptions.back().Dispose();  // "b"
    SignalExt::Fire(_signal, 2);
  }));
  Listen("b");
  SignalExt::Fire(_signal, 1);
  EXPECT_EQ(_journal, (std::vector<std::string>{"b1"}));
}

TEST_F(SignalTest, FireConvertsToTheSignalsPayloadType) {
  Signal<float> speed;
  float seen = 0.f;
  auto subscription = speed.Subscribe([&](const float& v) { seen = v; });
  SignalExt::Fire(speed, 3);  // an int literal on a float signal
  EXPECT_EQ(seen, 3.f);
}

}  // namespace
