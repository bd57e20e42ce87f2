/*
 * Exercises the timed sweep that hands elements marked available back to their auto pool. The
 * timing cases take elements through TakeAuto, set their flags and let the host run physics time;
 * the last two cases call CheckAndReturn directly, so no clock is involved. Each element's
 * decommission count is the evidence of whether a sweep reached it, and the pooler's cache shows
 * what a sweep left unfinished.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/pooling/PoolingExt.h"
#include "tests/framework/pooling/PoolingFixture.h"

namespace {

class AutoPoolerTest : public PoolingFixture {
 protected:
  void SetUp() override {
    PoolingFixture::SetUp();
    StartScene();
    // This has to follow StartScene, which creates the pooler and fills in the pointer.
    autoPooler->MoveBackToPoolEachX = kPeriod;
  }

  TestElement& TakeAuto(const engine::Template& source) {
    return PoolingExt::AutoPool<TestElement>(source);
  }

  // Runs frames until `seconds` of physics time have passed since the call.
  void RunPhysics(float seconds) {
    // Time moves in whole frames, so the loop can end a little past the target; the timing cases
    // leave at least one step of margin around the sweep they expect.
    const float until = engine::Time::FixedTime() + seconds;
    while (engine::Time::FixedTime() < until) host->Step(1);
  }

  static constexpr float kPeriod = 0.5f;
  static constexpr float kStep = engine::Time::kFixedDeltaTime;
};

TEST_F(AutoPoolerTest, AnAvailableElementGoesBackAtTheNextSweepNotEarlier) {
  TestElement& done = TakeAuto(coin);
  TestElement& busy = TakeAuto(coin);
  done.available = true;
  RunPhysics(kPeriod - 3 * kStep);
  EXPECT_EQ(done.decommissions, 0);

  // The two runs add up to the period plus one step (-3 + 4), enough for one sweep but far short
  // of a second.
  RunPhysics(4 * kStep);

  EXPECT_EQ(done.decommissions, 1);
  EXPECT_FALSE(done.IsCommissioned());
  // Only the finished element may be listed here, since the busy one is still handed out.
  EXPECT_EQ(autoPooler->PoolFor(coin)->AvailableElements(),
            std::vector<IGenericPoolElement*>{&done});
  EXPECT_LT(autoPooler->Timer(), 4 * kStep);  // restarted at the sweep

  // Three more periods give later sweeps the chance to take the busy element by mistake or to
  // decommission the waiting one again.
  RunPhysics(3 * kPeriod);
  EXPECT_EQ(busy.decommissions, 0);
  EXPECT_EQ(done.decommissions, 1);  // waiting elements are not swept
  EXPECT_TRUE(autoPooler->Cache().empty());
}

TEST_F(AutoPoolerTest, TheGameElementsInTheGenericPoolerAreNeverSwept) {
  TestElement& generic = Take(coin);
  generic.available = true;

  RunPhysics(2 * kPeriod + kStep);

  EXPECT_EQ(generic.decommissions, 0);
}

// The two ways to switch the pooler off for a frame: its object inactive, or it disabled.
struct SwitchOff {
  // Serves as the suffix of the generated test names, so it must be unique and hold only
  // characters gtest accepts there.
  const char* name;
  void (*set)(AutoPooler& pooler, bool on);
  friend void PrintTo(const SwitchOff& way, std::ostream* out) { *out << way.name; }
};

class AutoPoolerSwitchedOffTest : public AutoPoolerTest,
                                  public ::testing::WithParamInterface<SwitchOff> {};

TEST_P(AutoPoolerSwitchedOffTest, SwitchingThePoolerOffStopsSweepingForGood) {
  TestElement& element = TakeAuto(coin);
  element.available = true;
  GetParam().set(*autoPooler, false);
  RunPhysics(kStep);
  GetParam().set(*autoPooler, true);

  // The pooler is on again for two full periods, so a timer that had merely paused would sweep the
  // element in this time.
  RunPhysics(2 * kPeriod + kStep);

  EXPECT_EQ(element.decommissions, 0);
  // Taking and returning still work.
  element.Decommission();
  // Getting the same object back shows that the pool took in the element returned by hand and
  // reused it instead of making a copy.
  EXPECT_EQ(&TakeAuto(coin), &element);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AutoPoolerSwitchedOffTest,
    ::testing::Values(
        SwitchOff{"Deactivated",
                  [](AutoPooler& pooler, bool on) { pooler.sceneObject().SetActive(on); }},
        SwitchOff{"Disabled", [](AutoPooler& pooler, bool on) { pooler.SetEnabled(on); }}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(AutoPoolerTest, AFailedSweepIsLoggedAndRetriedWithWhatItCollected) {
  TestElement& failing = TakeAuto(coin);
  failing.available = true;
  failing.failDecommission = true;

  autoPooler->CheckAndReturn();

  EXPECT_TRUE(LogLines().Contains(
      "AutoPooler:: (AutoPools) Internal object error thrown: decommission failed"));
  // The element whose decommission threw must stay cached, because the next call works through
  // what was left as well as what it newly finds.
  ASSERT_EQ(autoPooler->Cache().size(), 1u);
  EXPECT_EQ(autoPooler->Cache().front().Get(), &failing);

  failing.failDecommission = false;
  autoPooler->CheckAndReturn();

  EXPECT_TRUE(autoPooler->Cache().empty());
  EXPECT_FALSE(failing.IsCommissioned());
  EXPECT_EQ(failing.decommissions, 3);  // once failing, then from the kept cache and the sweep
}

TEST_F(AutoPoolerTest, ASweepWithNothingAvailableDoesNothing) {
  TestElement& element = TakeAuto(coin);

  autoPooler->CheckAndReturn();

  EXPECT_EQ(element.decommissions, 0);
  EXPECT_TRUE(autoPooler->Cache().empty());
  // An idle sweep must not log either, or it would add a line every period.
  EXPECT_EQ(LogLines().Entries().size(), 0u);
}

}  // namespace
