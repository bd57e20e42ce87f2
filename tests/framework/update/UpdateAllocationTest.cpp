// Update passes allocate nothing in steady frames: whole headless frames counted with the
// counting allocator, with every kind of update registered.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "framework/update/UpdateSystemExt.h"
#include "tests/framework/update/UpdateHostTest.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr int kMembers = 100;
constexpr int kWarmUpFrames = 120;
constexpr int kFrames = 600;  // ten seconds

// Every kind of update; counts its calls.
class Counter final : public IUpdatable,
                      public ISecondUpdatable,
                      public IFixedUpdatable,
                      public ILateUpdatable,
                      public ITickUpdatable {
 public:
  int frames = 0, seconds = 0, fixeds = 0, lates = 0, ticks = 0;

  void ForgetCalls() { frames = seconds = fixeds = lates = ticks = 0; }

  void OnSystemUpdate(float) override { ++frames; }
  void OnSystemSecondUpdate(float) override { ++seconds; }
  void OnSystemFixedUpdate(float) override { ++fixeds; }
  void OnSystemLateUpdate(float) override { ++lates; }
  float TimeBeforeTickUpdate() const override { return _wait; }
  void SetTimeBeforeTickUpdate(float wait) override { _wait = wait; }
  float UpdateTickRate() const override { return 0.1f; }
  void OnSystemTickUpdate(float) override { ++ticks; }

 private:
  float _wait = 0.f;
};

// Stops one member's frame update and starts the one stopped the frame before, every frame,
// as pooled objects do when they are taken and handed back.
class Juggler final : public IUpdatable {
 public:
  explicit Juggler(std::array<Counter, kMembers>& members) : _members(members) {}
  void OnSystemUpdate(float) override {
    UpdateSystemExt::StartUpdate(_members[_next]);
    _next = (_next + 1) % kMembers;
    UpdateSystemExt::StopUpdate(_members[_next]);
  }

 private:
  std::array<Counter, kMembers>& _members;
  std::size_t _next = 0;
};

class UpdateAllocationTest : public UpdateHostTest {
 protected:
  void TearDown() override {
    for (Counter& member : members) UpdateSystemExt::StopAllUpdates(member);
    UpdateSystemExt::StopUpdate(juggler);
    UpdateHostTest::TearDown();
  }

  // Registers every member for every kind, runs the warm-up, then counts kFrames frames.
  std::uint64_t AllocationsInSteadyFrames() {
    for (Counter& member : members) UpdateSystemExt::StartAllUpdates(member);
    StartHost();
    Host().Step(kWarmUpFrames);
    for (Counter& member : members) member.ForgetCalls();
    return testsupport::AllocationsDuring([&] { Host().Step(kFrames); });
  }

  std::array<Counter, kMembers> members;
  Juggler juggler{members};
};

TEST_F(UpdateAllocationTest, PassesOfEveryKindAllocateNothing) {
  EXPECT_EQ(AllocationsInSteadyFrames(), 0u);
  const Counter& member = members.back();
  EXPECT_EQ(member.frames, kFrames);
  EXPECT_EQ(member.seconds, kFrames);
  EXPECT_EQ(member.lates, kFrames);
  EXPECT_GT(member.fixeds, kFrames / 2);  // a physics step is 0.02 s, a frame 1/60 s
  EXPECT_GT(member.ticks, 50);            // every 0.1 s, give or take the spread
}

TEST_F(UpdateAllocationTest, StartsAndStopsBetweenPassesAllocateNothing) {
  UpdateSystemExt::StartUpdate(juggler);
  EXPECT_EQ(AllocationsInSteadyFrames(), 0u);
  int frames = 0;
  for (const Counter& member : members) frames += member.frames;
  EXPECT_EQ(frames, (kMembers - 1) * kFrames);  // one member is always out
}

}  // namespace
