/*
 * Checks the content folder shipped with the game, both as loaded definitions and against the raw
 * JSON it came from. One load is shared by the tests that read the shipped content, and the
 * fixture stops each test early if that load failed. Some tests compare loaded values with numbers
 * read again from the files, so tuning can change without editing them; others hold rules such as
 * the number of models, heights and colours. The last test loads a folder that does not exist and
 * checks the problem reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "game/content/ContentLoader.h"
#include "tests/game/content/ShippedContent.h"

namespace {

using ::testing::ElementsAre;

// Joins the problems one to a line, so a failed load shows its whole list in the test output.
std::string Lines(const std::vector<ContentProblem>& problems) {
  std::string text;
  for (const ContentProblem& problem : problems) text += problem.Text() + "\n";
  return text;
}

// Gives the tests the loaded definitions through Content() and the raw files through File(), so
// one can be checked against the other.
class ShippedContentTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so Content() is not reached in a
  // test after a failed load.
  void SetUp() override { ASSERT_TRUE(ShippedContent()) << Lines(ShippedContent().Problems()); }
  static const GameContent& Content() { return ShippedContent().Content(); }
  // Reads the file again on each call, apart from the loader. A file that cannot be opened or
  // parsed throws, which fails the test.
  static nlohmann::json File(const std::string& name) {
    std::ifstream in(std::string(KNOCKLINE_CONTENT_DIR) + "/" + name);
    return nlohmann::json::parse(in);
  }
};

TEST_F(ShippedContentTest, HoldsEveryPartTheGameNeeds) {
  const GameContent& c = Content();
  EXPECT_GE(c.stages.size(), 40u) << "stages to play in order through forty levels";
  // Must be fatal: the loop below uses one index for both lists.
  ASSERT_EQ(c.catalogue.levels.size(), c.stages.size());
  for (std::size_t i = 0; i < c.stages.size(); ++i)
    EXPECT_EQ(c.catalogue.levels[i].name, c.stages[i].name) << "stage " << i;
  EXPECT_EQ(c.stages.front().name, "first-steps");
  EXPECT_TRUE(c.stages.front().isTutorial);
  EXPECT_GE(c.squad.maxLevel, 20) << "a ladder of body levels long enough to merge up for fifty "
                                     "levels";
  // Levels count from 0 to maxLevel inclusive, so a maxLevel of 20 needs 21 body models and, with
  // two stronger enemy levels, 23 enemy models.
  EXPECT_EQ(c.squad.models.size(), std::size_t(c.squad.maxLevel) + 1) << "a model per level";
  EXPECT_EQ(c.enemyModels.size(), std::size_t(c.squad.maxLevel) + 3)
      << "enemy models up to the last rows', two levels above the strongest body";
}

// What the run needs of the squad's tuning, whatever its numbers: a speed ladder that climbs,
// a fever that lasts, bodies that can merge and steer.
TEST_F(ShippedContentTest, SquadTuningMakesARunnableSquad) {
  const SquadDef& squad = Content().squad;
  EXPECT_GT(squad.startSpeed, 0.f);
  EXPECT_GT(squad.speedStep, 0.f);
  EXPECT_GT(squad.maxSpeed, squad.startSpeed) << "the speed ladder grows";
  EXPECT_GT(squad.feverModeDuration, 0.f);
  EXPECT_GT(squad.maxLevel, 0) << "bodies can merge";
  EXPECT_GT(squad.swipeSpeed, 0.f);
  EXPECT_TRUE(squad.rigidbody.isKinematic) << "the body waits kinematic in the lobby";
}

// Each model is the file's unit figure made its height tall and width times as broad.
TEST_F(ShippedContentTest, ModelsAreTheFigureScaledToTheirLook) {
  const nlohmann::json squadFile = File("squad.json");
  const BodyModelDef& model = Content().squad.models.at(3);
  const float h = squadFile["models"][3]["height"].get<float>();
  // The width in the file is a share of the height: height 2 and width 0.5 give 1 across. Vertical
  // measures scale by h, horizontal ones by this product.
  const float across = h * squadFile["models"][3]["width"].get<float>();
  EXPECT_FLOAT_EQ(model.look.height, h);

  const auto& figure = squadFile["figure"];
  ASSERT_EQ(model.look.parts.size(), figure.size());
  const FigurePartDef& head = model.look.parts.at(1);
  EXPECT_EQ(head.name, figure[1]["name"].get<std::string>());
  EXPECT_EQ(head.parent, "Body");
  EXPECT_FLOAT_EQ(head.pivot.y, figure[1]["pivot"][1].get<float>() * h);
  EXPECT_FLOAT_EQ(head.size.x, figure[1]["size"][0].get<float>() * across);
  EXPECT_FLOAT_EQ(model.collider.size.y, squadFile["collider"]["size"][1].get<float>() * h);
  // The collider's x size is a diameter, hence the half for the capsule's radius.
  EXPECT_FLOAT_EQ(model.collider.Capsule().radius,
                  squadFile["collider"]["size"][0].get<float>() * across * 0.5f);

  const nlohmann::json enemiesFile = File("enemies.json");
  const EnemyModelDef& enemy = Content().enemyModels.at(9);
  const float enemyAcross = enemiesFile["models"][9]["height"].get<float>() *
                            enemiesFile["models"][9]["width"].get<float>();
  EXPECT_FLOAT_EQ(enemy.bones.at(0).collider.size.x,
                  enemiesFile["bones"][0]["collider"]["size"][0].get<float>() * enemyAcross);
  EXPECT_FLOAT_EQ(enemy.bones.at(0).rigidbody.mass,
                  enemiesFile["bones"][0]["rigidbody"]["mass"].get<float>())
      << "masses are not scaled";
  EXPECT_TRUE(enemy.bones.at(0).rigidbody.isKinematic) << "the ragdoll waits for the collapse";
}

// Figures with a capsule torso and a sphere head, taller with every level, each level in a
// colour of its own: bodies and enemies never share one.
TEST_F(ShippedContentTest, ModelsReadAsFiguresGrowingWithLevel) {
  std::vector<const LookDef*> bodies, enemies;
  for (const BodyModelDef& m : Content().squad.models) bodies.push_back(&m.look);
  for (const EnemyModelDef& m : Content().enemyModels) enemies.push_back(&m.look);
  // One set serves bodies and enemies together, so a colour used by both is caught as well as one
  // repeated within a list. Only exactly equal red, green and blue values count as a repeat.
  std::set<std::vector<float>> colours;
  for (const auto* looks : {&bodies, &enemies}) {
    for (std::size_t level = 0; level < looks->size(); ++level) {
      const LookDef& look = *(*looks)[level];
      ASSERT_GE(look.parts.size(), 2u);
      EXPECT_EQ(look.parts[0].mesh, engine::PrimitiveMesh::Capsule);
      EXPECT_EQ(look.parts[1].mesh, engine::PrimitiveMesh::Sphere);
      // Level 0 has nothing below it to compare with, and level - 1 would wrap round there because
      // the index is unsigned.
      if (level > 0) {
        EXPECT_GT(look.height, (*looks)[level - 1]->height) << "level " << level;
      }
      EXPECT_TRUE(colours.insert({look.color.r, look.color.g, look.color.b}).second)
          << "level " << level << " repeats a colour";
    }
  }
}

TEST_F(ShippedContentTest, RowsThatListNoJointsJoinNeighboursLeftFirst) {
  const RowDef& row = Content().stages.at(1).rows.at(0);
  // Five enemies in line make four neighbouring pairs, each with the lower index first.
  ASSERT_EQ(row.enemies.size(), 5u);
  EXPECT_THAT(row.joints,
              ElementsAre(JointPair{0, 1}, JointPair{1, 2}, JointPair{2, 3}, JointPair{3, 4}));
}

TEST_F(ShippedContentTest, ProblemsNameTheFolderAsGiven) {
  const ContentLoadResult missing = LoadContent("no/such/content");
  ASSERT_FALSE(missing);
  ASSERT_EQ(missing.Problems().size(), 1u);
  EXPECT_EQ(missing.Problems()[0].Text(), "no/such/content: no such folder");
}

}  // namespace
