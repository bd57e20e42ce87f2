#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/obstacles/Enemy.h"
#include "game/obstacles/EnemyAnimator.h"
#include "game/obstacles/Joint.h"
#include "game/obstacles/Row.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"
#include "tests/game/obstacles/ObstacleFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr float kTrackZ = 5.f;

// Four enemies holding hands across the track (x -6, -2, 2, 6), levels 1, 2, 3, 1, and the
// three joints between them (x -4, 0, 4).
class RowTest : public ObstacleFixture {
 protected:
  void SetUp() override {
    ObstacleFixture::SetUp();
    for (int i = 0; i < 4; ++i) {
      enemies.push_back(&MakeEnemy(1 + i % 3, {-6.f + 4.f * static_cast<float>(i), 0.f, kTrackZ}));
      Keep(enemies.back()->PushEnemy.Subscribe([this, i] { ++pushes[i]; }));
      Keep(enemies.back()->KnockThisEnemy.Subscribe([this, i] { knocked.push_back(i); }));
    }
    for (int i = 0; i < 3; ++i) {
      joints.push_back(&MakeJoint({enemies[i], enemies[i + 1]},
                                  {-4.f + 4.f * static_cast<float>(i), 0.f, kTrackZ}, jointWidth));
      Keep(joints.back()->JointBroken.Subscribe([this, i] { ++breaks[i]; }));
    }
  }

  float jointWidth = 2.5f;  // a body between two joints touches neither
  std::vector<Enemy*> enemies;
  std::vector<Joint*> joints;
  std::array<int, 4> pushes{};  // per enemy
  std::array<int, 3> breaks{};  // per joint
  std::vector<int> knocked;     // enemy indices, in order
};

struct BreakCase {
  std::string name;
  int joint;  // the one on the body's lane
  std::array<int, 3> breaks;
  std::vector<int> knocked;
  friend void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }
};

class RowBreakTest : public RowTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(RowBreakTest, BreakingAnyJointBringsTheWholeRowDown) {
  const BreakCase& c = GetParam();
  MakeRow(joints, enemies);
  PlayerBody& body = PlaceBody(9, {-4.f + 4.f * static_cast<float>(c.joint), 0.f, 0.f});
  for (int i = 0; i < 4; ++i) SignalExt::Fire(body.IncreaseSpeed);  // speed 3
  std::vector<int> squad = PlayerProfile::Bodies();

  StartRun();
  RunFor(1.f);

  for (const Joint* joint : joints) EXPECT_FALSE(joint->ThisJointCollider()->Enabled());
  EXPECT_EQ(breaks, c.breaks);
  // Once per enemy entry of every joint: the hands in the middle are held by two joints.
  EXPECT_THAT(pushes, ElementsAre(1, 2, 2, 1));
  EXPECT_EQ(knocked, c.knocked);
  for (int i : c.knocked) squad.push_back(enemies[static_cast<std::size_t>(i)]->KnockLevel());
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAreArray(squad)) << "only the knocked off join";
}

INSTANTIATE_TEST_SUITE_P(Table, RowBreakTest,
                         ::testing::Values(BreakCase{"Left", 0, {1, 0, 0}, {0, 1}},
                                           BreakCase{"Middle", 1, {0, 1, 0}, {1, 2}},
                                           BreakCase{"Right", 2, {0, 0, 1}, {2, 3}}),
                         [](const auto& tested) { return tested.param.name; });

// Joints so wide that a body running between two touches both at once.
class WideJointsTest : public RowTest {
 protected:
  WideJointsTest() { jointWidth = 3.8f; }
};

TEST_F(WideJointsTest, ABodyMeetingTwoJointsAtOnceIsHandedOnlyOnePair) {
  MakeRow(joints, enemies);
  PlayerBody& body = PlaceBody(9, {-2.f, 0.f, 0.f});  // between the first two joints
  for (int i = 0; i < 4; ++i) SignalExt::Fire(body.IncreaseSpeed);
  int met = 0;
  Keep(body.CollideWithEnemies.Subscribe([&](const std::vector<IKnockable*>&) { ++met; }));
  const std::size_t squad = PlayerProfile::Bodies().size();

  StartRun();
  RunFor(1.f);

  // The first joint's break lets the row go before the second is heard: the enemy both hold
  // is knocked off once and joins the squad once.
  EXPECT_EQ(met, 1);
  EXPECT_EQ(knocked.size(), 2u);
  EXPECT_EQ(breaks[0] + breaks[1] + breaks[2], 1);
  EXPECT_EQ(PlayerProfile::Bodies().size(), squad + 2);
}

TEST_F(RowTest, ModelsShowUpOneSecondApartInTheRowsOrderOnceTheRunStarts) {
  // Listed out of place order: the list, not the track, decides.
  MakeRow(joints, {enemies[2], enemies[0], enemies[3], enemies[1]});
  const auto shown = [&] {
    std::vector<bool> result;
    for (const Enemy* enemy : enemies)
      result.push_back(enemy->sceneObject().GetComponentInChildren<EnemyAnimator>() != nullptr);
    return result;
  };
  EXPECT_EQ(enemies[1]->Delay(), 3.f);
  RunFor(1.f);
  EXPECT_THAT(shown(), ElementsAre(false, false, false, false)) << "only the run brings them";

  SignalExt::Fire(Hub::GameStarted);
  Step(1);
  EXPECT_THAT(shown(), ElementsAre(false, false, true, false));
  RunFor(0.95f);
  EXPECT_THAT(shown(), ElementsAre(false, false, true, false));
  RunFor(0.1f);
  EXPECT_THAT(shown(), ElementsAre(true, false, true, false));
  RunFor(1.f);
  EXPECT_THAT(shown(), ElementsAre(true, false, true, true));
  RunFor(1.f);
  EXPECT_THAT(shown(), ElementsAre(true, true, true, true));
}

}  // namespace
