// Publishing allocates nothing once subscribed: counted with the counting allocator over many
// publications, in the shapes the game publishes. Nor does a signal's making, its first few
// subscriptions, or their ends; many subscriptions take a few blocks, not one each.
#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/CleanStartTest.h"

namespace {

constexpr int kSubscribers = 8;
constexpr int kPublications = 1000;

// The counting handlers keep a reference to this object, so it has to stay at one address for as
// long as they are subscribed; the test holds it as a local for its whole run.
struct Subscribed {
  std::vector<engine::Subscription> subscriptions;
  int calls = 0;  // handler calls, all signals together
};

struct PublishCase {
  const char* name;
  // Subscribes kSubscribers handlers that count their calls, and returns one publication.
  std::function<std::function<void()>(Subscribed&)> arrange;
};

// Each handler captures just the reference to s and ignores the payload, so one template serves
// signals of different payloads.
template <class... Payload>
void SubscribeCounters(Signal<Payload...>& signal, Subscribed& s) {
  for (int i = 0; i < kSubscribers; ++i)
    s.subscriptions.push_back(signal.Subscribe([&s](const Payload&...) { ++s.calls; }));
}

const PublishCase kCases[] = {
    {"NoPayload",
     [](Subscribed& s) -> std::function<void()> {
       SubscribeCounters(Hub::BodiesUpdated, s);
       return [] { SignalExt::Fire(Hub::BodiesUpdated); };
     }},
    {"ValuePayload",
     [](Subscribed& s) -> std::function<void()> {
       SubscribeCounters(Hub::UpdateMaxSpeed, s);
       return [] { SignalExt::Fire(Hub::UpdateMaxSpeed, 3.f); };
     }},
    {"PayloadWithAString",  // handed by reference, never copied
     [](Subscribed& s) -> std::function<void()> {
       SubscribeCounters(Hub::TrackRateUs, s);
       // The string is built here, in the closure's own capture, so the memory it needs is taken
       // before counting starts. Each publication then passes the stored data.
       return [data = RateUsTrackData{"a reason longer than any short-string buffer", 4}] {
         SignalExt::Fire(Hub::TrackRateUs, data);
       };
     }},
    {"HandlerPublishesAgain",
     [](Subscribed& s) -> std::function<void()> {
       // The eight counters sit on LevelProgressChanged, and one relay on LevelComplete fires it.
       // The relay does not count itself, so one publication still adds 8 calls, all made inside a
       // nested delivery.
       SubscribeCounters(Hub::LevelProgressChanged, s);
       s.subscriptions.push_back(
           Hub::LevelComplete.Subscribe([] { SignalExt::Fire(Hub::LevelProgressChanged, 1.f); }));
       return [] { SignalExt::Fire(Hub::LevelComplete); };
     }},
    {"SomeSubscriptionsEnded",
     [](Subscribed& s) -> std::function<void()> {
       SubscribeCounters(Hub::GameStarted, s);
       SubscribeCounters(Hub::GameStarted, s);
       // Sixteen handlers are subscribed, and those at indices 0, 2, ... 14 are ended, which
       // leaves eight to answer, as in the other cases. Dispose keeps the entries in the vector,
       // so the indices don't shift.
       for (int i = 0; i < kSubscribers; ++i)
         s.subscriptions[static_cast<std::size_t>(2 * i)].Dispose();
       return [] { SignalExt::Fire(Hub::GameStarted); };
     }},
};

class SignalAllocationTest : public testsupport::CleanStartTest,
                             public ::testing::WithParamInterface<PublishCase> {};

TEST_P(SignalAllocationTest, PublishingAllocatesNothing) {
  Subscribed subscribed;
  const std::function<void()> publish = GetParam().arrange(subscribed);
  publish();  // first use of anything lazy
  // The warm-up publication already made its calls; without this the exact total below would be 8
  // too high.
  subscribed.calls = 0;

  const std::uint64_t allocations = testsupport::AllocationsDuring([&] {
    for (int i = 0; i < kPublications; ++i) publish();
  });

  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(subscribed.calls, kPublications * kSubscribers);  // every handler heard every one
}

// The handlers the game binds: a pointer or two.
TEST(SignalLifetimeAllocationTest, AFewSubscriptionsOnANewSignalAllocateNothing) {
  int calls = 0;
  std::vector<engine::Subscription> subscriptions;
  // Room is reserved before counting, so growth of this vector is not charged to the signal.
  subscriptions.reserve(4);
  const std::uint64_t allocations = testsupport::AllocationsDuring([&] {
    // The signal lives inside the counted stretch, so its making and its end are both covered. The
    // subscriptions still held outlive it.
    Signal<int> signal;
    for (int i = 0; i < 4; ++i)
      subscriptions.push_back(signal.Subscribe([&calls](const int& v) { calls += v; }));
    SignalExt::Fire(signal, 1);
    subscriptions[1].Dispose();
    subscriptions.back().Dispose();
    // The new subscription takes the slot of the ended one, so the vector stays at 4 entries and
    // does not grow. This handler adds that size instead of the payload.
    subscriptions.back() = signal.Subscribe([&calls, &subscriptions](const int&) {
      calls += static_cast<int>(subscriptions.size());
    });
    SignalExt::Fire(signal, 1);
  });
  EXPECT_EQ(allocations, 0u);
  // The first publication adds 1 from four handlers; the second adds 1 from each of the two left,
  // then 4 from the new one: 10 in all.
  EXPECT_EQ(calls, 4 + 2 + 4);
}

TEST(SignalLifetimeAllocationTest, ManySubscriptionsAllocateAFewBlocksNotOneEach) {
  constexpr unsigned kMany = 512;
  Signal<> signal;
  std::vector<engine::Subscription> subscriptions;
  subscriptions.reserve(kMany);
  int calls = 0;
  const std::uint64_t allocations = testsupport::AllocationsDuring([&] {
    for (unsigned i = 0; i < kMany; ++i)
      subscriptions.push_back(signal.Subscribe([&calls] { ++calls; }));
  });
  // bit_width(512) is 10, so at most 20 blocks are accepted, where one block per subscription
  // would make 512.
  EXPECT_LE(allocations, 2u * std::bit_width(kMany)) << "a couple per doubling of the list";
  SignalExt::Fire(signal);
  EXPECT_EQ(calls, static_cast<int>(kMany));
}

INSTANTIATE_TEST_SUITE_P(Shapes, SignalAllocationTest, ::testing::ValuesIn(kCases),
                         [](const auto& named) { return std::string(named.param.name); });

}  // namespace
