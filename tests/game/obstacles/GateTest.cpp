/*
 * Drives pooled player bodies through a gate lying across the track and checks what the passage
 * leaves behind: a level or a speed step, one medium pulse and a gate that is switched off. Tuning
 * changes come first, then the gate, the bodies and the recorders, and only then do StartRun and
 * RunFor move time forward. The order matters, because PlaceBody publishes the tuning and StartRun
 * launches only the bodies placed by then.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/SceneObject.h"
#include "framework/signals/SignalExt.h"
#include "game/obstacles/GateEntrance.h"
#include "game/obstacles/PowerGate.h"
#include "game/obstacles/SpeedGate.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"
#include "tests/game/obstacles/ObstacleFixture.h"

namespace {

using engine::HapticPulse;
using obstacletest::Pulses;

constexpr glm::vec3 kGateAt{0.f, 0.f, 5.f};
constexpr float kPastTheGate = 1.f;  // seconds: a body from z 0 is well past z 5

class GateTest : public ObstacleFixture {};

// ---- power gates

struct PowerCase {
  std::string name;
  int level;
  int maxLevel;
  int levelAfter;
  int levelUps;  // lvlIncreased publications
  friend void PrintTo(const PowerCase& c, std::ostream* os) { *os << c.name; }
};

class PowerGateTest : public GateTest, public ::testing::WithParamInterface<PowerCase> {};

// The level rises only below tuning.maxLevel, but the pulse and the vanishing do not depend on it:
// a body at 10 of 10 publishes nothing and still uses the gate up.
TEST_P(PowerGateTest, ThePassingBodyFeelsItGainsALevelBelowItsMaximumAndTheGateVanishes) {
  const PowerCase& c = GetParam();
  // Has to be set before PlaceBody, which is what publishes it to the body.
  tuning.maxLevel = c.maxLevel;
  PowerGate& gate = MakeGate<PowerGate>(kGateAt);
  PlayerBody& body = PlaceBody(c.level);
  Record(body.lvlIncreased, "lvlIncreased");

  StartRun();
  RunFor(kPastTheGate);

  // At 10 units per second the body is near z 10 by now. Without this check, an unchanged level
  // could simply mean that it never reached the gate.
  ASSERT_GT(body.transform().Position().z, kGateAt.z + 1.f) << "the body ran through";
  EXPECT_EQ(body.Level(), c.levelAfter);
  EXPECT_EQ(static_cast<int>(events.size()), c.levelUps);
  EXPECT_EQ(Pulses(HapticPulse::Medium), 1u);
  EXPECT_EQ(Pulses(HapticPulse::Heavy), 0u);
  EXPECT_FALSE(gate.sceneObject().ActiveSelf());
}

// A level already over the maximum is left alone, not pulled down: 12 with a maximum of 10 stays
// 12.
INSTANTIATE_TEST_SUITE_P(Table, PowerGateTest,
                         ::testing::Values(PowerCase{"BelowTheMaximum", 3, 10, 4, 1},
                                           PowerCase{"OneBelowTheMaximum", 9, 10, 10, 1},
                                           PowerCase{"AtTheMaximum", 10, 10, 10, 0},
                                           PowerCase{"AboveTheMaximum", 12, 10, 12, 0}),
                         [](const auto& tested) { return tested.param.name; });

// ---- speed gates (step 0.5, top speed 6)

struct SpeedCase {
  std::string name;
  float startSpeed;
  int gatesBefore;  // speed steps the body took before the run
  float speedAfter;
  bool feverStarts;  // by this gate: ToggledFeverMode true
  friend void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }
};

class SpeedGateTest : public GateTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedGateTest, ThePassingBodyFeelsItSpeedsUpBelowTheTopAndTheGateVanishes) {
  const SpeedCase& c = GetParam();
  tuning.startSpeed = c.startSpeed;
  SpeedGate& gate = MakeGate<SpeedGate>(kGateAt);
  PlayerBody& body = PlaceBody(2);
  // Fired before the recorder is attached, so a fever that these steps set off is not counted. In
  // AtTheTop ten steps take 1 to 6, and the one event expected is the gate's own.
  for (int i = 0; i < c.gatesBefore; ++i) SignalExt::Fire(body.IncreaseSpeed);
  Record(body.ToggledFeverMode, "ToggledFeverMode");

  StartRun();
  RunFor(kPastTheGate);

  EXPECT_NEAR(body.Speed(), c.speedAfter, 1e-4f);
  EXPECT_EQ(body.InFever(), c.feverStarts);
  EXPECT_EQ(events.size(), c.feverStarts ? 1u : 0u);
  EXPECT_EQ(Pulses(HapticPulse::Medium), 1u);
  EXPECT_FALSE(gate.sceneObject().ActiveSelf());
}

// A step is taken only below the top speed and is not clipped to it: 0.8 + 10 * 0.5 = 5.8 is still
// below 6, so the gate makes it 6.3, while 1 + 10 * 0.5 = 6 stays 6.
INSTANTIATE_TEST_SUITE_P(Table, SpeedGateTest,
                         ::testing::Values(SpeedCase{"BelowTheTop", 1.f, 0, 1.5f, false},
                                           SpeedCase{"StepReachesTheTop", 1.f, 9, 6.f, true},
                                           SpeedCase{"StepOvershootsTheTop", 0.8f, 10, 6.3f, true},
                                           SpeedCase{"AtTheTop", 1.f, 10, 6.f, true}),
                         [](const auto& tested) { return tested.param.name; });

TEST_F(GateTest, ASpeedGateTakenInFeverRestartsItWithItsFullDuration) {
  SpeedGate& gate = MakeGate<SpeedGate>({0.f, 0.f, 30.f});  // reached about 3 s into the run
  PlayerBody& body = PlaceBody(2);
  for (int i = 0; i < 10; ++i) SignalExt::Fire(body.IncreaseSpeed);  // fever for 5 s from now
  ASSERT_TRUE(body.InFever());
  double passedAt = -1.0;
  Keep(gate.GateEntrance()->Triggered.Subscribe([&](PlayerBody*) { passedAt = host->Clock(); }));

  StartRun();
  RunFor(3.5f);
  ASSERT_GT(passedAt, 2.f);

  // Runs to 4.9 s after the passage, at about 7.9 s on the run's clock and so beyond the first
  // fever's end. The 0.3 s after that cross the restarted fever's own end.
  RunFor(static_cast<float>(passedAt + 4.9 - host->Clock()));
  EXPECT_TRUE(body.InFever()) << "the first fever alone would have ended at 5 s";
  RunFor(0.3f);
  EXPECT_FALSE(body.InFever());
}

// ---- a gate fires once

TEST_F(GateTest, ASecondBodyReachingTheGateAfterItFiredGetsNothing) {
  PowerGate& gate = MakeGate<PowerGate>(kGateAt);
  PlayerBody& first = PlaceBody(2);
  // Starts 3 units behind, so it arrives about 0.3 s after the first body, when the gate is
  // already off.
  PlayerBody& second = PlaceBody(2, {0.f, 0.f, -3.f});

  StartRun();
  RunFor(kPastTheGate + 0.5f);

  ASSERT_GT(second.transform().Position().z, kGateAt.z + 1.f);
  EXPECT_EQ(first.Level(), 3);
  EXPECT_EQ(second.Level(), 2);
  EXPECT_EQ(Pulses(HapticPulse::Medium), 1u);
  EXPECT_FALSE(gate.GateEntrance()->sceneObject().ActiveInHierarchy());
}

TEST_F(GateTest, WithVibrationOffTheGateGivesItsBonusWithoutAPulse) {
  PlayerProfile::SetVibroDisabled(true);
  MakeGate<PowerGate>(kGateAt);
  PlayerBody& body = PlaceBody(2);

  StartRun();
  RunFor(kPastTheGate);

  EXPECT_EQ(body.Level(), 3);
  EXPECT_EQ(engine::Haptics::Recorder().Total(), 0u);
}

}  // namespace
