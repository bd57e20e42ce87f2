/*
 * Tests a fixed-size pool that reuses freed objects, falls back on a factory when it has none, and
 * deletes what does not fit. Callers own an object between Allocate and Free, so the tests hand
 * each one back and leave the deletion to the pool. A live-object counter and a factory-call
 * counter tell reuse from creation. The last two tests run several threads against one pool to
 * show that no object has two holders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/utility/collections/ObjectPool.h"
#include "tests/support/RunOnThreadsAtOnce.h"

namespace {

using Utility::ObjectPool;

// Counts live objects so drops and pool teardown can be seen.
struct Tracked {
  // Shared by all tests in the program and atomic because pool objects are also made on several
  // threads.
  static inline std::atomic<int> live{0};
  Tracked() { ++live; }
  ~Tracked() { --live; }
};

// Holds a pointer, so copies of the factory add to the same counter, which must outlive the pool.
struct CountingFactory {
  int* made;
  std::unique_ptr<Tracked> operator()() const {
    ++*made;
    return std::make_unique<Tracked>();
  }
};

TEST(ObjectPoolTest, FreedObjectComesBackOnTheNextAllocate) {
  int made = 0;
  ObjectPool<Tracked> pool(CountingFactory{&made}, 4);
  Tracked* first = pool.Allocate();
  EXPECT_EQ(made, 1);
  pool.Free(first);
  EXPECT_EQ(pool.Allocate(), first);
  EXPECT_EQ(made, 1);
  pool.Free(first);
}

TEST(ObjectPoolTest, HoldsAtMostItsSizeAndDropsTheRest) {
  // The counter is static, so it is reset to make the exact counts below independent of earlier
  // tests.
  Tracked::live = 0;
  {
    int made = 0;
    ObjectPool<Tracked> pool(CountingFactory{&made}, 2);
    Tracked* a = pool.Allocate();
    Tracked* b = pool.Allocate();
    Tracked* c = pool.Allocate();
    EXPECT_EQ(made, 3);
    pool.Free(a);
    pool.Free(b);
    pool.Free(c);  // no slot left: deleted
    EXPECT_EQ(Tracked::live, 2);
    // A set is compared because the pool need not return objects in any given order. The factory
    // count staying at three shows that both were reused.
    const std::set<Tracked*> kept{pool.Allocate(), pool.Allocate()};
    EXPECT_EQ(kept, (std::set<Tracked*>{a, b}));
    EXPECT_EQ(made, 3);
    for (Tracked* t : kept) pool.Free(t);
  }
  EXPECT_EQ(Tracked::live, 0);  // the pool deletes what it holds
}

TEST(ObjectPoolTest, FactoryMayBeGivenThePool) {
  ObjectPool<Tracked>* seen = nullptr;
  ObjectPool<Tracked> pool(
      [&seen](ObjectPool<Tracked>& owner) {
        seen = &owner;
        return std::make_unique<Tracked>();
      },
      3);
  pool.Free(pool.Allocate());
  EXPECT_EQ(seen, &pool);
}

TEST(ObjectPoolTest, SizeBelowOneIsRefused) {
  int made = 0;
  EXPECT_THROW(ObjectPool<Tracked>(CountingFactory{&made}, 0), std::invalid_argument);
}

#ifndef NDEBUG
TEST(ObjectPoolDeathTest, FreeingTwiceIsCaughtInDebugBuilds) {
  // ThreadSanitizer keeps a thread of its own, so the dying run is a fresh program, not a fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  int made = 0;
  ObjectPool<Tracked> pool(CountingFactory{&made}, 4);
  Tracked* item = pool.Allocate();
  // With four slots the pool still has room, so the second Free cannot be taken for an object that
  // merely did not fit.
  pool.Free(item);
  EXPECT_DEATH(pool.Free(item), "freed twice");
}
#endif

TEST(ObjectPoolTest, ConcurrentAllocatesNeverHandOutAnObjectTwice) {
  constexpr int kSize = 16;
  ObjectPool<Tracked> pool([] { return std::make_unique<Tracked>(); }, kSize);
  // The pool starts full with 16 objects, while the threads take 4 * 8 = 32, so they compete for
  // stored objects and also reach the factory.
  for (int i = 0; i < kSize; ++i) pool.Free(new Tracked());

  constexpr int kThreads = 4;
  // Each thread appends to a list of its own, so the lists need no lock.
  std::vector<std::vector<Tracked*>> taken(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&pool, &taken, t] {
      for (int i = 0; i < 8; ++i) taken[static_cast<std::size_t>(t)].push_back(pool.Allocate());
    });
  for (auto& thread : threads) thread.join();

  std::vector<Tracked*> all;
  for (auto& list : taken) all.insert(all.end(), list.begin(), list.end());
  // Sorting puts equal pointers side by side, where adjacent_find detects an object handed out
  // twice.
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
  for (Tracked* t : all) pool.Free(t);
}

// An object handed to two takers at once shows up here (one lost between them would be a leak,
// which the leak checker reports).
TEST(ObjectPoolTest, ConcurrentTakesAndReturnsNeverShareAnObject) {
  struct Held {
    std::atomic<bool> inUse{false};
  };
  ObjectPool<Held> pool([] { return std::make_unique<Held>(); }, 4);
  std::atomic<int> shared{0};
  // Four threads hold up to eight objects over four slots, so reuse, creation and dropping all
  // mix.
  testsupport::RunOnThreadsAtOnce(4, [&pool, &shared](std::size_t) {
    for (int i = 0; i < 2000; ++i) {
      Held* a = pool.Allocate();
      Held* b = pool.Allocate();
      // exchange returns the old value: true means that another holder has not let go yet.
      if (a->inUse.exchange(true) || b->inUse.exchange(true)) ++shared;
      // The marks are cleared before Free; otherwise the next taker could find one still set and
      // count a false share.
      a->inUse = false;
      b->inUse = false;
      pool.Free(b);
      pool.Free(a);
    }
  });
  EXPECT_EQ(shared, 0);
}

}  // namespace
