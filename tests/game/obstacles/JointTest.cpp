/*
 * Runs bodies into joints, the trigger boxes between enemies, and follows what a hit sets off:
 * both enemies are knocked off, the joint breaks, its row lets the other joints go and the enemies
 * are pushed. The recorders append to the shared events list, so the cases check the order of
 * signals as well as their presence. JointOf has to run before left and right are used, and speed
 * steps have to follow the last PlaceBody.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "framework/signals/SignalExt.h"
#include "game/obstacles/BreakJointVFX.h"
#include "game/obstacles/Enemy.h"
#include "game/obstacles/Joint.h"
#include "game/obstacles/Row.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"
#include "tests/game/obstacles/ObstacleFixture.h"

namespace {

using engine::HapticPulse;
using obstacletest::Pulses;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr float kTrackZ = 5.f;      // where the enemies stand across the track
constexpr float kPastTheRow = 1.f;  // seconds: a body from z 0 is well past z 5

class JointTest : public ObstacleFixture {
 protected:
  // Two enemies of these levels either side of x on the track, recorded ("knock left",
  // "push right", ...), and the joint between them, recorded ("broken").
  Joint& JointOf(int leftLevel, int rightLevel, float x = 0.f) {
    // x is the joint's centre and the enemies stand 2 units to each side, so x 8 puts them at 6
    // and 10. A second call would repoint left and right to the new pair.
    left = &MakeEnemy(leftLevel, {x - 2.f, 0.f, kTrackZ});
    right = &MakeEnemy(rightLevel, {x + 2.f, 0.f, kTrackZ});
    Record(left->KnockThisEnemy, "knock left");
    Record(right->KnockThisEnemy, "knock right");
    Record(left->PushEnemy, "push left");
    Record(right->PushEnemy, "push right");
    Joint& joint = MakeJoint({left, right}, {x, 0.f, kTrackZ});
    Record(joint.JointBroken, "broken");
    return joint;
  }
  // Speed 3 from the start speed 1: four steps of 0.5. Placing a body restarts every speed.
  static void SpeedUp(PlayerBody& body) {
    for (int i = 0; i < 4; ++i) SignalExt::Fire(body.IncreaseSpeed);
  }
  // Fit for a single body only: with two, placing the second would take the first back to the
  // start speed.
  PlayerBody& RunningBody(int level) {
    PlayerBody& body = PlaceBody(level);
    SpeedUp(body);
    return body;
  }

  Enemy* left = nullptr;
  Enemy* right = nullptr;
};

// Level 2 against half of 2 + 2 is an even match, and at speed 3 that is enough to win. Both
// knocks come before the break, and the pushes wait until the break has been published.
TEST_F(JointTest, ABodyThatOutmatchesItsEnemiesKnocksBothOffAndBreaksIt) {
  Joint& joint = JointOf(2, 2);
  RunningBody(2);
  // A copy taken before the run; the levels of the two enemies are appended to it below to form
  // the expected squad, order included.
  std::vector<int> squad = PlayerProfile::Bodies();

  StartRun();
  RunFor(kPastTheRow);

  EXPECT_THAT(events,
              ElementsAre("knock left", "knock right", "broken", "push left", "push right"));
  EXPECT_EQ(joint.EnemiesLeft(), 0);
  EXPECT_FALSE(joint.ThisJointCollider()->Enabled());
  EXPECT_EQ(Pulses(HapticPulse::Heavy), 1u);
  squad.insert(squad.end(), {2, 2});
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAreArray(squad)) << "both join the squad";
}

TEST_F(JointTest, HandsTheBodyItsOwnListNotACopy) {
  Joint& joint = JointOf(0, 0);
  PlayerBody& body = RunningBody(2);
  // Holds addresses, not contents, so an equal list at another address would fail the comparison.
  // The single expected entry also shows that the body was told once.
  std::vector<const std::vector<IKnockable*>*> delivered;
  Keep(body.CollideWithEnemies.Subscribe(
      [&](const std::vector<IKnockable*>& enemies) { delivered.push_back(&enemies); }));

  StartRun();
  RunFor(kPastTheRow);

  EXPECT_THAT(delivered, ElementsAre(&joint.KnockablesInJoint()));
}

// Same joint and same speed as in the winning case, with only the body's level lowered to 0, so
// the fall comes from the level. The joint stays whole: two enemies left, trigger on, no pulse.
TEST_F(JointTest, AFallingBodyLeavesTheJointAndItsEnemiesUntouched) {
  Joint& joint = JointOf(2, 2);
  PlayerBody& body = RunningBody(0);  // half of 2 + 2 is more than 0
  Record(body.Fall, "Fall");

  StartRun();
  RunFor(kPastTheRow);

  EXPECT_THAT(events, ElementsAre("Fall"));
  EXPECT_EQ(joint.EnemiesLeft(), 2);
  EXPECT_TRUE(joint.ThisJointCollider()->Enabled());
  EXPECT_EQ(Pulses(HapticPulse::Heavy), 0u);
}

TEST_F(JointTest, ListedWithThreeEnemiesItKeepsTheFirstTwo) {
  Enemy& first = MakeEnemy(1, {-2.f, 0.f, kTrackZ});
  Enemy& second = MakeEnemy(1, {2.f, 0.f, kTrackZ});
  Enemy& third = MakeEnemy(1, {6.f, 0.f, kTrackZ});
  Record(third.KnockThisEnemy, "knock third");
  Joint& joint = MakeJoint({&first, &second, &third}, {0.f, 0.f, kTrackZ});
  ASSERT_THAT(joint.EnemiesInJoint(), ElementsAre(&first, &second));

  // Knocked off directly, without a body. If the joint still listened to this enemy, its count
  // would drop below 2.
  third.KnockOffThisEnemy(false);
  EXPECT_EQ(joint.EnemiesLeft(), 2) << "the third is no longer the joint's";

  PlayerBody& body = RunningBody(2);
  // Copies the contents this time, because the question is which enemies are handed over, not
  // where the list lives.
  std::vector<std::vector<IKnockable*>> delivered;
  Keep(body.CollideWithEnemies.Subscribe(
      [&](const std::vector<IKnockable*>& enemies) { delivered.push_back(enemies); }));
  // Drops what the direct knock-off recorded, so that an empty list after the run speaks for the
  // run alone.
  events.clear();
  StartRun();
  RunFor(kPastTheRow);

  EXPECT_THAT(delivered, ElementsAre(ElementsAre(static_cast<IKnockable*>(&first),
                                                 static_cast<IKnockable*>(&second))));
  EXPECT_TRUE(events.empty()) << "the third is not knocked off";
  EXPECT_EQ(joint.EnemiesLeft(), 0);
}

// The lone enemy is knocked off, yet the count stays at 1, so nothing that follows a break
// happens: no push, no heavy pulse, and the other joint of the row keeps its trigger.
TEST_F(JointTest, WithOneEnemyItNeverBreaksAndItsRowStands) {
  Enemy& alone = MakeEnemy(1, {-2.f, 0.f, kTrackZ});
  Joint& single = MakeJoint({&alone}, {0.f, 0.f, kTrackZ});
  // This call also fills left and right for the row below and records their signals, so the single
  // "knock alone" shows that the neighbour's enemies were left in peace too.
  Joint& neighbour = JointOf(1, 1, 8.f);  // off the body's lane
  MakeRow({&single, &neighbour}, {&alone, left, right});
  Record(alone.KnockThisEnemy, "knock alone");
  Record(alone.PushEnemy, "push alone");
  PlayerBody& body = RunningBody(2);

  StartRun();
  RunFor(kPastTheRow);

  EXPECT_THAT(events, ElementsAre("knock alone"));
  EXPECT_EQ(single.EnemiesLeft(), 1);
  EXPECT_TRUE(single.ThisJointCollider()->Enabled());
  EXPECT_TRUE(neighbour.ThisJointCollider()->Enabled());
  EXPECT_EQ(Pulses(HapticPulse::Heavy), 0u);
  EXPECT_FALSE(body.InFever());
}

TEST_F(JointTest, OnceBrokenItNoLongerReactsToABody) {
  Joint& joint = JointOf(1, 1);
  PlayerBody& first = PlaceBody(2);
  PlayerBody& second = PlaceBody(2, {0.f, 0.f, -3.f});
  // Both bodies are placed before either is sped up, since placing the second restarts the speed
  // of the first.
  SpeedUp(first);
  SpeedUp(second);
  int firstMet = 0, secondMet = 0;
  Keep(first.CollideWithEnemies.Subscribe([&](const std::vector<IKnockable*>&) { ++firstMet; }));
  Keep(second.CollideWithEnemies.Subscribe([&](const std::vector<IKnockable*>&) { ++secondMet; }));

  StartRun();
  RunFor(kPastTheRow + 0.5f);

  // The second body gets to about -3 + 1.5 * 10 = 12, so its zero meetings are not for want of
  // arriving.
  ASSERT_GT(second.transform().Position().z, kTrackZ + 1.f);
  EXPECT_EQ(firstMet, 1);
  EXPECT_EQ(secondMet, 0);
  EXPECT_FALSE(joint.ThisJointCollider()->Enabled());
}

TEST_F(JointTest, AnEnemyKnockedOffAgainDoesNotBreakItTwice) {
  Joint& joint = JointOf(1, 1);
  // Two direct knock-offs take the count from 2 to 0, which breaks the joint without any body. The
  // flag differs between the calls and both count.
  left->KnockOffThisEnemy(false);
  right->KnockOffThisEnemy(true);
  ASSERT_FALSE(joint.ThisJointCollider()->Enabled());
  events.clear();

  right->KnockOffThisEnemy(true);  // it is also held by a joint that was not let go of

  EXPECT_THAT(events, ElementsAre("knock right"));
  // Still the one pulse of the first break; the repeated knock adds neither a "broken" nor a push.
  EXPECT_EQ(Pulses(HapticPulse::Heavy), 1u);
}

TEST_F(JointTest, WithVibrationOffItBreaksWithoutAPulse) {
  PlayerProfile::SetVibroDisabled(true);
  Joint& joint = JointOf(1, 1);
  RunningBody(2);

  StartRun();
  RunFor(kPastTheRow);

  EXPECT_EQ(joint.EnemiesLeft(), 0);
  EXPECT_EQ(engine::Haptics::Recorder().Total(), 0u);
}

// ---- the break effect

TEST_F(JointTest, TheBreakPulsesThenLetsTheRowGoAndShowsItsEffectThenPushesItsOwnEnemies) {
  Enemy& outer = MakeEnemy(1, {-6.f, 0.f, kTrackZ});
  // Belongs to both joints, so it is pushed twice: once when the neighbour is let go and once by
  // the joint that broke.
  Enemy& inner = MakeEnemy(1, {-2.f, 0.f, kTrackZ});
  Enemy& far = MakeEnemy(1, {2.f, 0.f, kTrackZ});
  Joint& hit = MakeJoint({&inner, &far}, {0.f, 0.f, kTrackZ});
  Joint& other = MakeJoint({&outer, &inner}, {-4.f, 0.f, kTrackZ});
  MakeRow({&other, &hit}, {&outer, &inner, &far});  // the row subscribes before the effects
  const BreakJointVFX& hitEffect = MakeBreakEffect(hit);
  const BreakJointVFX& otherEffect = MakeBreakEffect(other);
  const auto note = [&](Enemy& enemy, const std::string& name) {
    // name is captured by copy because the parameter refers to a temporary string that is gone by
    // the time a push arrives.
    Keep(enemy.PushEnemy.Subscribe([&, name] {
      const bool shown = hitEffect.Effect()->IsPlaying() && hitEffect.Flash()->IsPlaying();
      // The sign is a mark, not arithmetic: "push outer -1" means that one heavy pulse has gone
      // out while burst and flash are not both playing yet.
      events.push_back("push " + name + (shown ? " +" : " -") +
                       std::to_string(Pulses(HapticPulse::Heavy)));
    }));
  };
  note(outer, "outer");
  note(inner, "inner");
  note(far, "far");
  RunningBody(2);

  StartRun();
  RunFor(kPastTheRow);

  // "+" once the hit joint's burst and flash play; the number counts heavy pulses so far.
  EXPECT_THAT(events,
              ElementsAre("push outer -1", "push inner -1", "push inner +1", "push far +1"));
  EXPECT_FALSE(otherEffect.Effect()->IsPlaying()) << "a joint let go did not break";
  EXPECT_FALSE(otherEffect.Flash()->IsPlaying());
  EXPECT_FALSE(other.ThisJointCollider()->Enabled());
}

}  // namespace
