#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/content/RunLimits.h"

namespace {

using ::testing::ElementsAre;

// Speed gates every 10 units from a place at z = 0: the seventh reaches the top speed (3.1
// with the defaults), fever carries the body 5 s at 31 units a second, then one step is lost;
// an eighth gate far behind starts fever again.
StageDef SpeedGateRun() {
  StageDef stage;
  stage.lobby.places = {{0.f, 0.f}};
  for (int i = 1; i <= 7; ++i) stage.gates.push_back({GateKind::Speed, 0.f, 10.f * float(i)});
  stage.gates.push_back({GateKind::Power, 0.f, 75.f});
  stage.gates.push_back({GateKind::Speed, 0.f, 300.f});
  return stage;
}

TEST(RunLimitsTest, TheQuickestRunTakesEverySpeedGateAndLosesAStepWhenFeverEnds) {
  const RunLimits limits(SpeedGateRun(), SquadDef{});
  // 10 units at each of 1, 1.3, 1.6, 1.9, 2.2, 2.5 and 2.8 (times 10 units a second).
  const double toSeventh = 1.0 + 1 / 1.3 + 1 / 1.6 + 1 / 1.9 + 1 / 2.2 + 1 / 2.5 + 1 / 2.8;
  EXPECT_NEAR(limits.EarliestTimeAt(5.f), 0.5, 1e-5);
  EXPECT_NEAR(limits.EarliestTimeAt(70.f), toSeventh, 1e-4);
  EXPECT_NEAR(limits.EarliestTimeAt(225.f), toSeventh + 5.0, 1e-3) << "155 units of fever";
  EXPECT_NEAR(limits.EarliestTimeAt(253.f), toSeventh + 6.0, 1e-3) << "then 28 units a second";
  EXPECT_NEAR(limits.FarthestAt(float(toSeventh) + 6.f), 253.f, 1e-2f);
  EXPECT_NEAR(limits.FarthestAt(0.5f), 5.f, 1e-5f);
}

TEST(RunLimitsTest, FeverCanStartAtEverySpeedGateFromTheOneThatReachesTheTopSpeed) {
  const RunLimits limits(SpeedGateRun(), SquadDef{});
  EXPECT_THAT(limits.FeverGates(), ElementsAre(6u, 8u));
  EXPECT_NEAR(limits.FeverReach(), 10.f * 3.1f * (5.f + RunLimits::kFeverMargin), 1e-3f);

  StageDef six = SpeedGateRun();
  six.gates.erase(six.gates.begin() + 6, six.gates.end());
  EXPECT_THAT(RunLimits(six, SquadDef{}).FeverGates(), ElementsAre()) << "2.8 is no fever";
}

}  // namespace
