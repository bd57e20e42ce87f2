#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Subject.h"

namespace {

// Every subscriber records its number when it hears a publication.
class SubjectHandlesTest : public ::testing::Test {
 protected:
  engine::Subject<int> _subject;
  std::vector<int> _heard;

  engine::Subscription Listener(int number) {
    return _subject.Subscribe([this, number](const int&) { _heard.push_back(number); });
  }
  std::vector<int> Publish() {
    _heard.clear();
    _subject.OnNext(0);
    return _heard;
  }
};

// The handles move (the vector holding them grows), subscriptions end in an order that is
// neither first-to-last nor last-to-first, and the list compacts behind them: every handle
// still ends its own subscription, and delivery keeps subscription order.
TEST_F(SubjectHandlesTest, HandlesEndTheirOwnSubscriptionThroughMovesAndCompaction) {
  std::vector<engine::Subscription> handles;  // handles[i] belongs to listener i
  std::vector<int> inForce;
  for (int i = 0; i < 40; ++i) {
    handles.push_back(Listener(i));
    inForce.push_back(i);
  }
  for (int step = 0; step < 30; ++step) {
    const int ended = (step * 17 + 5) % 40;
    handles[static_cast<std::size_t>(ended)].Dispose();
    std::erase(inForce, ended);
    if (step % 5 == 4) {  // a newcomer between the ends, after all the others
      handles.push_back(Listener(static_cast<int>(handles.size())));
      inForce.push_back(static_cast<int>(handles.size()) - 1);
    }
    ASSERT_EQ(Publish(), inForce) << "after ending " << ended;
  }
  EXPECT_EQ(_subject.SubscriberCount(), inForce.size());
  std::vector<std::uint64_t> heldIds;
  for (int i = 0; i < static_cast<int>(handles.size()); ++i) {
    const bool held = std::find(inForce.begin(), inForce.end(), i) != inForce.end();
    EXPECT_EQ(_subject.Holds(handles[static_cast<std::size_t>(i)]), held) << "listener " << i;
    if (held) heldIds.push_back(handles[static_cast<std::size_t>(i)].Id());
  }
  EXPECT_TRUE(std::is_sorted(heldIds.begin(), heldIds.end()));  // ids order as delivery does
  handles.clear();
  EXPECT_TRUE(Publish().empty());
  EXPECT_EQ(_subject.SubscriberCount(), 0u);
}

// A subscription ended by a clear leaves its handle with nothing to end: the place it held
// goes to a later subscription, which the old handle must not touch.
TEST_F(SubjectHandlesTest, AHandleEndedByAClearLeavesALaterSubscriptionAlone) {
  engine::Subscription old = Listener(1);
  _subject.Clear();
  EXPECT_FALSE(old.IsActive());
  EXPECT_FALSE(_subject.Holds(old));
  engine::Subscription later = Listener(2);
  old.Dispose();
  old = Listener(3);  // assigning over an ended handle ends nothing either
  EXPECT_EQ(Publish(), (std::vector<int>{2, 3}));
  EXPECT_TRUE(_subject.Holds(later));
}

TEST(SubjectTest, HandlesMayOutliveTheirSubject) {
  engine::Subscription first;
  std::vector<engine::Subscription> many;
  {
    engine::Subject<> subject;
    first = subject.Subscribe([] {});
    for (int i = 0; i < 10; ++i) many.push_back(subject.Subscribe([] {}));
  }
  EXPECT_FALSE(first.IsActive());
  first.Dispose();
  many.clear();  // each handle's end is a no-op, not a write into the gone subject
}

// A handler that makes many subscriptions while it runs (more than the list has room for)
// keeps running where it is: its own captured values are still there afterwards. The handler
// is small enough to be held in the list itself, past the subject's inline entries.
TEST(SubjectTest, SubscribingManyDuringADeliveryLeavesTheRunningHandlerInPlace) {
  struct World {
    engine::Subject<int> subject;
    std::vector<engine::Subscription> handles;
    std::vector<int> seen;
  } world;
  for (int i = 0; i < 6; ++i) world.handles.push_back(world.subject.Subscribe([](const int&) {}));
  const int marker = 42;
  world.handles.push_back(world.subject.Subscribe([w = &world, marker](const int& v) {
    if (v == 1)
      for (int i = 0; i < 100; ++i) w->handles.push_back(w->subject.Subscribe([](const int&) {}));
    w->seen.push_back(marker);
  }));
  world.subject.OnNext(1);
  world.subject.OnNext(2);
  EXPECT_EQ(world.seen, (std::vector<int>{42, 42}));
  EXPECT_EQ(world.subject.SubscriberCount(), 107u);
}

#ifndef NDEBUG
TEST(SubjectDeathTest, DestroyingASubjectDuringItsDeliveryIsCaughtInDebugBuilds) {
  EXPECT_DEATH(
      {
        auto* subject = new engine::Subject<int>();
        engine::Subscription subscription = subject->Subscribe([&](int) { delete subject; });
        subject->OnNext(1);
      },
      "Subject destroyed while it delivers");
}
#endif

}  // namespace
