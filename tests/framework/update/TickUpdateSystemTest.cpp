/*
 * Drives tick updates through a headless host and checks when they fire, with which delta, and
 * what happens on failure or destruction. A probe stores the countdown that the system reads and
 * writes through the interface, and logs each tick with its frame number. Tests register the
 * probe, start the host, step frames and then read the logs. Probes are stopped before they go out
 * of scope, except where early destruction is the point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/update/TickUpdateSystem.h"
#include "framework/update/UpdateSystem.h"
#include "framework/update/UpdateSystemExt.h"
#include "tests/framework/update/UpdateHostTest.h"

namespace {

// Keeps its own countdown, as tickables do, and records each tick and each wait written.
class TickProbe : public ITickUpdatable {
 public:
  explicit TickProbe(float rate, float firstWait = 0.f) : _rate(rate), _wait(firstWait) {}

  std::vector<float> tickDeltas;
  std::vector<int> tickFrames;
  std::vector<float> newWaits;  // the wait written right after each tick
  bool rateFails = false;

  float TimeBeforeTickUpdate() const override { return _wait; }
  // Only the first write after a tick is recorded, as the flag is cleared here; other writes just
  // change the countdown.
  void SetTimeBeforeTickUpdate(float seconds) override {
    _wait = seconds;
    if (_justTicked) newWaits.push_back(seconds);
    _justTicked = false;
  }
  // Throwing from the getter, not from the tick itself, tests a failure that comes after the tick
  // was delivered.
  float UpdateTickRate() const override {
    if (rateFails) throw std::runtime_error("no rate");
    return _rate;
  }
  void OnSystemTickUpdate(float dt) override {
    tickDeltas.push_back(dt);
    tickFrames.push_back(engine::Time::FrameCount());
    _justTicked = true;
  }

 private:
  float _rate;
  float _wait;
  bool _justTicked = false;
};

using TickUpdateSystemTest = UpdateHostTest;

TEST_F(TickUpdateSystemTest, AZeroWaitTicksInTheFirstFrame) {
  TickProbe probe(0.5f);
  UpdateSystemExt::StartTickUpdate(probe);
  StartHost();
  Host().Step(1);
  EXPECT_EQ(probe.tickFrames, std::vector<int>{1});
  UpdateSystemExt::StopTickUpdate(probe);
}

TEST_F(TickUpdateSystemTest, RateHalfASecondTicksTwiceASecondWithSpreadWaits) {
  StartHost();
  std::vector<std::unique_ptr<TickProbe>> probes;
  for (int i = 0; i < 8; ++i) {
    probes.push_back(std::make_unique<TickProbe>(0.5f));
    UpdateSystemExt::StartAllUpdates(*probes.back());
  }
  Host().RunFor(3.f);
  std::vector<float> firstWaits;
  for (auto& probe : probes) {
    // Ticks near 0, 0.5, ... 2.5 s; a frame's offset either way may add or drop the last.
    EXPECT_GE(probe->tickFrames.size(), 5u);
    EXPECT_LE(probe->tickFrames.size(), 7u);
    for (float dt : probe->tickDeltas) EXPECT_FLOAT_EQ(dt, 1.f / 60.f);
    // The new wait is the rate of 0.5 s with an offset of at most 0.02 s either way.
    for (float wait : probe->newWaits) {
      EXPECT_GE(wait, 0.48f);
      EXPECT_LE(wait, 0.52f);
    }
    // Half a second is 30 frames at 60 per second; two frames of slack cover the offset and the
    // rounding to whole frames.
    for (std::size_t i = 1; i < probe->tickFrames.size(); ++i)
      EXPECT_NEAR(probe->tickFrames[i] - probe->tickFrames[i - 1], 30, 2);
    firstWaits.push_back(probe->newWaits.front());
    UpdateSystemExt::StopAllUpdates(*probe);
  }
  // After sorting, front and back are the smallest and largest first wait, so the check fails only
  // if all eight are equal.
  std::sort(firstWaits.begin(), firstWaits.end());
  EXPECT_LT(firstWaits.front(), firstWaits.back()) << "the offsets should spread equal rates";
}

TEST_F(TickUpdateSystemTest, TicksRunOnUnscaledTime) {
  TickProbe probe(0.1f);
  UpdateSystemExt::StartTickUpdate(probe);
  // With scale 0 a scaled countdown would never advance and a scaled delta would be 0, so ticks
  // with a 1/60 s delta prove the point.
  UpdateSystem::SetTimeScale(0.f);
  StartHost();
  Host().RunFor(1.f);
  // One second at 0.1 s gives about ten ticks; the lower bound leaves room for the offsets.
  EXPECT_GE(probe.tickDeltas.size(), 8u);
  for (float dt : probe.tickDeltas) EXPECT_FLOAT_EQ(dt, 1.f / 60.f);
  UpdateSystemExt::StopTickUpdate(probe);
}

TEST_F(TickUpdateSystemTest, AFailingRateGetterIsLoggedOnceAndRemoved) {
  TickProbe failing(0.1f), healthy(0.f);
  failing.rateFails = true;
  UpdateSystemExt::StartTickUpdate(failing);
  UpdateSystemExt::StartTickUpdate(healthy);
  StartHost();
  Host().Step(5);
  // The tick was delivered in frame 1 before the getter threw, so it is recorded; the four later
  // frames add none.
  EXPECT_EQ(failing.tickFrames, std::vector<int>{1});
  EXPECT_EQ(failing.TimeBeforeTickUpdate(), 0.f) << "a failed tick writes no wait back";
  ASSERT_GE(healthy.tickFrames.size(), 3u);  // its random offsets may skip a frame
  EXPECT_EQ(healthy.tickFrames.front(), 1);  // served in the pass where the other failed
  ASSERT_EQ(LogLines().Count(engine::LogLevel::Error), 1u);
  EXPECT_EQ(LogLines().Entries().back().message, "[Update] Unhandled ex:: no rate Stack: ");
  UpdateSystemExt::StopTickUpdate(healthy);
}

TEST_F(TickUpdateSystemTest, StartAndStopAreBufferedLikeTheUpdateSystems) {
  StartHost();
  TickProbe probe(0.f);
  UpdateSystemExt::StartTickUpdate(probe);
  // The stop comes before any pass has run, so it cancels the start and the probe never ticks.
  UpdateSystemExt::StopTickUpdate(probe);
  Host().Step(2);
  EXPECT_TRUE(probe.tickFrames.empty());

  auto forgotten = std::make_unique<TickProbe>(0.f);
  UpdateSystemExt::StartTickUpdate(*forgotten);
  // This pass takes the probe in, so the reset below destroys a member that is still registered.
  Host().Step(1);
  forgotten.reset();
  Host().Step(1);
  EXPECT_TRUE(
      LogLines().Contains("TickUpdateSystem:: An ITickUpdatable was destroyed while "
                          "still registered"));
}

}  // namespace
