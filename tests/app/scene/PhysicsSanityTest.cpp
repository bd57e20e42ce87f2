/*
 * Runs the composed game's physics and checks where the bodies end up. The tests start a stage,
 * press play, steer with an injected finger or leave the body alone, and then compare positions
 * read from transforms with the numbers in the stage's own definition, so a change to the default
 * content moves the expected values along with it. The first three use chosen stages; the last is
 * repeated for each default stage. Enemy contact is not left to the colliders where a test needs
 * it: the collision signal is fired by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "app/scene/ContentError.h"
#include "engine/core/Subscription.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/obstacles/Enemy.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"
#include "tests/game/templates/DefaultStages.h"
#include "tests/support/game/GameScenario.h"

namespace {

using PhysicsSanityTest = GameScenario;

// The index of the widest default stage.
int WidestStage() {
  const std::vector<StageDef> stages = LoadCheckedContent(KNOCKLINE_CONTENT_DIR).stages;
  // Subtracting begin() turns the iterator into an index. Of several equally wide stages the first
  // wins, and an empty list would give 0.
  return static_cast<int>(std::max_element(stages.begin(), stages.end(),
                                           [](const StageDef& a, const StageDef& b) {
                                             return a.track.width < b.track.width;
                                           }) -
                          stages.begin());
}

TEST_F(PhysicsSanityTest, FullDeflectionCrossesHalfTheWidestTrackInAboutASecond) {
  // The widest track is the hardest case: the same sideways speed has the longest way to go there.
  StartGame({0}, WidestStage());
  const float halfWidth = StageDefinition().track.width * 0.5f;
  PlayerBody& runner = Strongest();
  PressPlay();
  FingerDown();
  // One whole joystick radius to the right is full deflection, with nothing on the vertical.
  FingerMove({JoystickRadius(), 0.f});
  Step();
  // Position and time are both taken after the first steered frame, so the press and the start of
  // the run do not count against the body.
  const float from = runner.transform().Position().x;
  const float start = engine::Time::GameTime();
  // The 1 s limit is looser than the 0.5 s checked below, so a slightly slow body fails with its
  // measured time instead of a bare timeout. On a track 8 wide, halfWidth is 4 and the body has to
  // cover 2.
  ASSERT_TRUE(
      RunUntil([&] { return runner.transform().Position().x - from >= halfWidth * 0.5f; }, 1.f));
  // Half of the half width in half a second or less: the whole half width in about a second.
  EXPECT_LE(engine::Time::GameTime() - start, 0.5f);
}

TEST_F(PhysicsSanityTest, TheRunningBodyNeitherLeavesTheTrackNorRisesNorSinks) {
  StartGame({4});
  const float halfWidth = StageDefinition().track.width * 0.5f;
  PlayerBody& runner = Strongest();
  PressPlay();
  FingerDown();
  // All four extremes start at 0, so each can move only outwards from there. A body that only
  // rises leaves lowest at 0 and shows in highest alone, which is why both are checked.
  float lowest = 0.f, highest = 0.f, rightmost = 0.f, leftmost = 0.f;
  // Keeps one direction for 90 frames and widens the extremes after each of them, so a brief hop
  // or dip in the middle is caught too.
  const auto hold = [&](glm::vec2 direction) {
    FingerMove(direction * JoystickRadius());
    for (int frame = 0; frame < 90; ++frame) {
      Step();
      const glm::vec3 at = runner.transform().Position();
      lowest = std::min(lowest, at.y);
      highest = std::max(highest, at.y);
      rightmost = std::max(rightmost, at.x);
      leftmost = std::min(leftmost, at.x);
    }
  };
  // 0.7071 on both axes makes a vector of length 1, so the finger sits at full radius while also
  // pushing upwards.
  hold({0.7071f, 0.7071f});  // right and up: the joystick's y pushes along the vertical
  hold({-0.7071f, -0.7071f});
  // Reaching past half of the half width proves the push worked; without it, a body that never
  // left the middle would pass the wall checks.
  EXPECT_GT(rightmost, halfWidth * 0.5f) << "it did reach the right side";
  EXPECT_LT(rightmost, halfWidth) << "and the wall kept it on the track";
  EXPECT_LT(leftmost, -halfWidth * 0.5f);
  EXPECT_GT(leftmost, -halfWidth);
  EXPECT_NEAR(lowest, 0.f, 1e-3f);
  EXPECT_NEAR(highest, 0.f, 1e-3f);
  EXPECT_TRUE(runner.IsMoving());
}

TEST_F(PhysicsSanityTest, BodiesStandStillInTheLobbyBeforeAndAfterARun) {
  StartGame({3, 3, 2, 1, 0, 0});
  const auto expectStandingStill = [&](const std::string& when) {
    RunFor(3.f);
    // Body i belongs on place i, so the stage needs at least as many places as there are bodies.
    // The size is read anew on each call because the squad may have grown during the run.
    for (std::size_t i = 0; i < Squad().size(); ++i) {
      const engine::Transform& body = Squad()[i]->transform();
      const PlaceDef& place = StageDefinition().lobby.places[i];
      const std::string what = when + ": body " + std::to_string(i);
      EXPECT_NEAR(body.Position().x, place.x, 1e-3f) << what;
      EXPECT_NEAR(body.Position().y, 0.f, 1e-3f) << what;
      EXPECT_NEAR(body.Position().z, place.z, 1e-3f) << what;
      // The dot product is the cosine of the body's tilt from vertical. A tolerance of 1e-4 allows
      // about 0.8 degrees; turning about the vertical axis does not change it.
      EXPECT_NEAR(glm::dot(body.Rotation() * glm::vec3(0.f, 1.f, 0.f), {0.f, 1.f, 0.f}), 1.f, 1e-4f)
          << what << " stands upright";
    }
  };
  expectStandingStill("the first lobby");
  PressPlay();
  RunFor(0.5f);
  // Hands the strongest body the joint of row 0 at x 0 directly, so the short run includes a
  // collision without having to reach the row.
  SignalExt::Fire(Strongest().CollideWithEnemies, AsKnockables(JointEnemiesAt(0, 0.f)));
  SignalExt::Fire(Hub::LoadLevel);
  // The new lobby is there only after a frame has run, so this step must come before the squad is
  // read.
  Step();
  ASSERT_FALSE(Squad().empty());
  // Makes the second check meaningful: a kinematic body would stand still whatever forces act on
  // it, while a dynamic one has to be at rest.
  EXPECT_FALSE(Squad().front()->BodyRb()->IsKinematic()) << "a body that ran stays dynamic";
  expectStandingStill("the lobby after a run");
}

// Every default stage, run by a body that nobody steers, straight down the middle, with the
// joints it runs into handed to it as they come: the run ends with the body stopped.
class EveryRunEndsTest : public GameScenario, public ::testing::WithParamInterface<DefaultStage> {};

TEST_P(EveryRunEndsTest, WithTheBodyStoppedAndTheLevelComplete) {
  StartGame({0}, GetParam().index);
  PlayerBody& runner = Strongest();
  runner.SetModelLevel(game->Content().squad.maxLevel);  // the strongest squad there is
  const std::vector<RowDef>& rows = StageDefinition().rows;
  bool complete = false;
  // The callback writes to the local flag above, which the steering-free loop below reads to stop
  // both the row hand-out and the run.
  engine::Subscription completion = Hub::LevelComplete.Subscribe([&] { complete = true; });
  PressPlay();
  std::size_t next = 0;  // the next row the body meets
  const bool ended = RunUntil(
      [&] {
        const glm::vec3 at = runner.transform().Position();
        // A loop rather than an if, because one frame may carry the body past several rows. With
        // rows at 20 and 40 and the body at 41, both are handled in the same call and next becomes
        // 2. Once the level completes, no further row is handed over.
        for (; next < rows.size() && at.z >= rows[next].z && !complete; ++next) {
          const std::vector<Enemy*> joint = JointEnemiesAt(next, at.x);
          // An empty joint means the body's x meets nothing in this row; the row still counts as
          // passed.
          if (!joint.empty()) SignalExt::Fire(runner.CollideWithEnemies, AsKnockables(joint));
        }
        return complete;
      },
      StageDefinition().track.length / 10.f);
  // The time limit is the track length divided by 10, so a track of 300 allows 30 s: the run must
  // finish at an average of 10 units per second or more.
  ASSERT_TRUE(ended) << "the body reached z " << runner.transform().Position().z;
  // Holds for the last default stage as well: the stored level goes on counting past the number of
  // stages.
  EXPECT_EQ(PlayerProfile::CurrentLevel(), GetParam().index + 1);
  const float stopped = runner.transform().Position().z;
  EXPECT_LT(stopped, StageDefinition().track.length);
  RunFor(1.f);
  EXPECT_NEAR(runner.transform().Position().z, stopped, 1e-3f) << "and it stays stopped";
}

INSTANTIATE_TEST_SUITE_P(DefaultContent, EveryRunEndsTest, ::testing::ValuesIn(DefaultStages()),
                         DefaultStageName);

}  // namespace
