/*
 * Builds each shipped stage from its template and compares the resulting object tree with the
 * stage's definition: the level, lobby, camera, track, gates, rows and joints. The cases come from
 * the stage files on disk, while the expected values come from the loaded content. Each of these
 * tests calls AddSquad before building, because a stage refuses to be built without an active
 * PlayerContainer; the last test leaves the squad out to check that refusal.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/core/Weak.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/Level.h"
#include "game/obstacles/Enemy.h"
#include "game/templates/StageRecipe.h"
#include "tests/game/templates/DefaultStages.h"
#include "tests/game/templates/TemplatesTest.h"

namespace {

// An absolute tolerance, per axis. Near 1000, neighbouring floats are about 0.00006 apart, so at
// much larger coordinates this would amount to asking for exact equality.
constexpr float kTolerance = 1e-4f;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// A missing child throws, and gtest reports the message with both names, where a null pointer
// would crash the run. Returning a reference also lets lookups nest, as for the camera inside the
// lobby.
const engine::SceneObject& Child(const engine::SceneObject& parent, const std::string& name) {
  const engine::SceneObject* child = parent.FindChild(name);
  if (!child) throw std::runtime_error("'" + parent.Name() + "' has no child '" + name + "'");
  return *child;
}

// One index picks both the definition and the built template. It comes from the sorted file names,
// so the content and the library must both list the stages in that same order, or a stage would be
// compared with another's definition.
class StageTemplateTest : public TemplatesTest, public ::testing::WithParamInterface<DefaultStage> {
 protected:
  const StageDef& Def() const {
    return Content().stages[static_cast<std::size_t>(GetParam().index)];
  }
  engine::SceneObject& Build() {
    return engine::Instantiate(*library.Stages()[static_cast<std::size_t>(GetParam().index)].stage);
  }
};

TEST_P(StageTemplateTest, TheLevelOnTheRootKnowsWhetherItTeaches) {
  AddSquad();
  engine::SceneObject& stage = Build();
  EXPECT_EQ(stage.Name(), "Stage " + Def().name);
  auto* level = stage.GetComponent<Level>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->IsTutorial(), Def().isTutorial);
  EXPECT_EQ(level->_ltt, stage.GetComponent<engine::DestroyNotifier>());
}

TEST_P(StageTemplateTest, ItsPlacesReachTheSquadAsTheStageIsBuilt) {
  PlayerContainer& squad = AddSquad();
  engine::SceneObject& stage = Build();
  const engine::SceneObject& lobby = Child(stage, "Lobby");
  // A fatal check, since the loop below indexes the squad's places by the definition's count.
  ASSERT_EQ(squad.PlacesForBodies().size(), Def().lobby.places.size());
  for (std::size_t i = 0; i < Def().lobby.places.size(); ++i) {
    const engine::SceneObject* place = squad.PlacesForBodies()[i].Get();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->Parent(), &lobby);
    EXPECT_EQ(place->Name(), "Place " + std::to_string(i));
    const PlaceDef& def = Def().lobby.places[i];
    // The definition's x and z are expected as world coordinates, with every place on the floor at
    // y = 0.
    ExpectNear(place->transform().Position(), {def.x, 0.f, def.z}, place->Name());
  }
  // The stage goes before the squad: its places are not kept past it.
  engine::Destroy(stage);
  host->Step();
  // The squad still has its list of handles, but they must now test false. Calling front() needs
  // an entry, so this relies on the stage defining at least one place and on the squad keeping the
  // emptied handles.
  EXPECT_FALSE(squad.PlacesForBodies().front());
}

TEST_P(StageTemplateTest, TheLobbyCameraLooksAtTheLobbyBetweenTheRunCamerasPriorities) {
  AddSquad();
  const engine::SceneObject& view = Child(Child(Build(), "Lobby"), "Lobby Camera");
  auto* camera = view.GetComponent<engine::VirtualCamera>();
  ASSERT_NE(camera, nullptr);
  const LobbyCameraDef& def = Def().lobby.camera;
  EXPECT_EQ(camera->Priority(), def.settings.priority);
  // Both comparisons are strict: 0 or 3 would tie with an end of the range, so a whole-number
  // priority has to be 1 or 2.
  EXPECT_GT(camera->Priority(), 0);
  EXPECT_LT(camera->Priority(), 3);
  EXPECT_EQ(camera->FieldOfView(), def.settings.fieldOfView);
  ExpectNear(view.transform().Position(), def.position, "position");
  // The aim is compared as a unit vector, so the distance to the target does not matter, but
  // lookAt must differ from position: normalising a zero vector gives no usable direction.
  ExpectNear(view.transform().Forward(), glm::normalize(def.lookAt - def.position), "aim");
  // This is the height of the camera's own right-hand axis, which pitch and yaw leave at 0. On a
  // level view, a roll of one degree would already give about 0.017, far above the tolerance.
  EXPECT_NEAR(glm::dot(view.transform().Rotation() * glm::vec3(1.f, 0.f, 0.f), {0.f, 1.f, 0.f}),
              0.f, kTolerance)
      << "no roll: the horizon stays level";
  EXPECT_EQ(engine::VirtualCamera::Live(), camera);
}

TEST_P(StageTemplateTest, TheTracksGroundIsTheFloorAndItsWallsKeepBodiesOnIt) {
  AddSquad();
  const engine::SceneObject& track = Child(Build(), "Track");
  const float width = Def().track.width;
  const float length = Def().track.length;
  host->Step();
  const engine::Bounds ground =
      Child(track, "Ground").GetComponent<engine::Collider>()->GetBounds();
  // A track 10 wide and 100 long has ground from x = -5 to 5 and z = 0 to 100, with its top at y =
  // 0 and its body below.
  ExpectNear(ground.Max(), {width * 0.5f, 0.f, length}, "the ground's far top corner");
  ExpectNear(ground.Min(), {-width * 0.5f, -StageRecipe::kGroundDepth, 0.f}, "its near bottom");
  const engine::Bounds left =
      Child(track, "Wall Left").GetComponent<engine::Collider>()->GetBounds();
  const engine::Bounds right =
      Child(track, "Wall Right").GetComponent<engine::Collider>()->GetBounds();
  // The walls' inner faces must stand exactly on the ground's edges, at x = -5 and 5 for a width
  // of 10. Their thickness and height are left free.
  EXPECT_NEAR(left.Max().x, -width * 0.5f, kTolerance);
  EXPECT_NEAR(right.Min().x, width * 0.5f, kTolerance);
  for (const engine::Bounds& wall : {left, right}) {
    EXPECT_NEAR(wall.Min().y, 0.f, kTolerance);
    EXPECT_NEAR(wall.Size().z, length, kTolerance);
  }
  for (const char* part : {"Ground", "Wall Left", "Wall Right"})
    EXPECT_NE(Child(track, part).GetComponent<engine::MeshRenderer>(), nullptr) << part;
}

TEST_P(StageTemplateTest, GatesRowsAndJointsArePlacedAndNamed) {
  AddSquad();
  engine::SceneObject& stage = Build();
  const engine::SceneObject& gates = Child(stage, "Gates");
  ASSERT_EQ(gates.ChildCount(), static_cast<int>(Def().gates.size()));
  for (std::size_t g = 0; g < Def().gates.size(); ++g) {
    const GateDef& def = Def().gates[g];
    // Gates are taken by position, so their order is checked too; rows, enemies and joints are
    // found by name and may stand in any order among their siblings.
    const engine::SceneObject& gate = gates.Child(static_cast<int>(g));
    // The number counts all gates together, not each kind: a power gate followed by a speed gate
    // gives "Power Gate 0" and "Speed Gate 1".
    EXPECT_EQ(gate.Name(), std::string(def.kind == GateKind::Power ? "Power" : "Speed") + " Gate " +
                               std::to_string(g));
    ExpectNear(gate.transform().Position(), {def.x, 0.f, def.z}, gate.Name());
  }
  const engine::SceneObject& rows = Child(stage, "Rows");
  ASSERT_EQ(rows.ChildCount(), static_cast<int>(Def().rows.size()));
  for (std::size_t r = 0; r < Def().rows.size(); ++r) {
    const RowDef& def = Def().rows[r];
    const engine::SceneObject& row = Child(rows, "Row " + std::to_string(r));
    // Enemies and joints are both direct children of the row, so three enemies with two joints
    // make five. The total also catches extra objects, which the lookups by name would miss.
    ASSERT_EQ(row.ChildCount(), static_cast<int>(def.enemies.size() + def.joints.size()));
    for (std::size_t e = 0; e < def.enemies.size(); ++e) {
      const engine::SceneObject& object = Child(row, "Enemy " + std::to_string(e));
      ExpectNear(object.transform().Position(), {def.enemies[e].x, 0.f, def.z}, object.Name());
      // The track runs towards +Z, so an enemy facing the runner looks down -Z.
      ExpectNear(object.transform().Forward(), {0.f, 0.f, -1.f}, "facing the runner");
      auto* enemy = object.GetComponent<Enemy>();
      ASSERT_NE(enemy, nullptr);
      EXPECT_EQ(enemy->KnockLevel(), def.enemies[e].level);
      EXPECT_EQ(enemy->EnemiesByLevel(), library.EnemyModels());
    }
    for (const JointPair& joint : def.joints) {
      const engine::SceneObject& object =
          Child(row, "Joint " + std::to_string(joint[0]) + "-" + std::to_string(joint[1]));
      // A joint holds two indices into its own row's enemies and stands midway between them:
      // enemies at x = -2 and 1 put it at -0.5.
      const float middle = (def.enemies[static_cast<std::size_t>(joint[0])].x +
                            def.enemies[static_cast<std::size_t>(joint[1])].x) *
                           0.5f;
      ExpectNear(object.transform().Position(), {middle, 0.f, def.z}, object.Name());
    }
  }
}

// gtest accepts only letters, digits and underscores in case names; DefaultStages has already
// turned the hyphens of the file names into underscores.
INSTANTIATE_TEST_SUITE_P(DefaultContent, StageTemplateTest, ::testing::ValuesIn(DefaultStages()),
                         DefaultStageName);

using StageWithoutSquadTest = TemplatesTest;

TEST_F(StageWithoutSquadTest, IsRefusedWithTheFix) {
  try {
    engine::Instantiate(*library.Stages().front().stage);
    FAIL() << "a stage built without a squad spawner must be refused";
  } catch (const std::logic_error& e) {
    // Only two fragments of the message are fixed, the cause here and the remedy below, so the
    // rest can be reworded freely. An exception that is not a std::logic_error passes this handler
    // by and fails the test.
    EXPECT_NE(std::string(e.what()).find("no active PlayerContainer"), std::string::npos)
        << e.what();
    EXPECT_NE(std::string(e.what()).find("compose the game scene"), std::string::npos);
  }
}

}  // namespace
