#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "app/scene/ContentError.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/obstacles/Joint.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"
#include "tests/game/templates/DefaultStages.h"
#include "tests/support/game/GameScenario.h"
#include "tests/support/game/Pilot.h"

namespace {

// Every default stage played as a player plays it, through the physics alone: the strongest
// body a squad can have steered through every gate and, at each row but the last, into its
// weakest joint. Each gate must be reachable and taken, each row but the last broken by
// running into it, and the last row must stop the body, even one that hugs a wall.
class StagePlaythroughTest : public GameScenario,
                             public ::testing::WithParamInterface<DefaultStage> {
 protected:
  struct Obstacle {
    float z;
    float x;   // the lane that meets it
    int gate;  // its index, or -1
    int row;   // its index, or -1
  };

  // Gates and rows in the order the body meets them, each with the lane to run it in.
  std::vector<Obstacle> Course() const {
    const StageDef& stage = StageDefinition();
    std::vector<Obstacle> course;
    for (std::size_t i = 0; i < stage.gates.size(); ++i)
      course.push_back({stage.gates[i].z, stage.gates[i].x, int(i), -1});
    for (std::size_t i = 0; i + 1 < stage.rows.size(); ++i)
      course.push_back({stage.rows[i].z, WeakestJointLane(stage.rows[i]), -1, int(i)});
    // Along a wall, the left one on odd stages: the last row leaves no way round it.
    const float wall = stage.track.width * (GetParam().index % 2 ? -0.5f : 0.5f);
    course.push_back({stage.rows.back().z, wall, -1, int(stage.rows.size()) - 1});
    std::stable_sort(course.begin(), course.end(),
                     [](const Obstacle& a, const Obstacle& b) { return a.z < b.z; });
    return course;
  }

  bool RowBroken(int row) const {
    std::vector<Joint*> joints;
    StageObject({"Rows", "Row " + std::to_string(row)}).GetComponentsInChildren(joints);
    return std::none_of(joints.begin(), joints.end(),
                        [](const Joint* j) { return j->ThisJointCollider()->Enabled(); });
  }
};

TEST_P(StagePlaythroughTest, EveryGateIsTakenEveryRowButTheLastBrokenAndTheLastStopsTheBody) {
  const int index = GetParam().index;
  const int strongest = LoadCheckedContent(KNOCKLINE_CONTENT_DIR).squad.maxLevel;
  StartGame({strongest}, index);
  PlayerBody& runner = Strongest();
  PressPlay();
  FingerDown();
  const std::vector<Obstacle> course = Course();
  const int lastRow = int(StageDefinition().rows.size()) - 1;
  std::size_t squad = 1;
  for (const Obstacle& next : course) {
    const bool runsOn = SteerUntil(next.x, next.z + 2.f);
    const std::string where =
        (next.gate >= 0 ? "gate " + std::to_string(next.gate) : "row " + std::to_string(next.row)) +
        " at z " + std::to_string(next.z);
    if (next.row == lastRow) {
      EXPECT_FALSE(runsOn) << where << " lets the body through";
      break;
    }
    ASSERT_TRUE(runsOn) << "stopped before passing " << where << ", at z "
                        << runner.transform().Position().z;
    if (next.gate >= 0) {
      EXPECT_FALSE(StageObject({"Gates"}).Child(next.gate).ActiveSelf()) << where << " was missed";
    } else {
      EXPECT_TRUE(RowBroken(next.row)) << where << " stands";
      squad += 2;
      EXPECT_EQ(PlayerProfile::Bodies().size(), squad) << where << ": two recruits";
    }
  }
  EXPECT_EQ(PlayerProfile::CurrentLevel(), index + 1) << "the stopped body completes the level";
  EXPECT_FALSE(RowBroken(lastRow));
}

INSTANTIATE_TEST_SUITE_P(DefaultContent, StagePlaythroughTest, ::testing::ValuesIn(DefaultStages()),
                         DefaultStageName);

}  // namespace
