/*
 * Starts the composed game from a list of body levels, a stage index and a content folder, then
 * checks what startup leaves behind: published signals, the built stage, squad placement, camera
 * and button settings, and pool sizes. StartGame has to run before game, Stage() or Squad() is
 * read, and edits to a ContentCopy have to come before it because it is handed the copy's folder.
 * One parameterized test repeats the placement checks for the default stages. The last test feeds
 * in broken content and checks that the error leaves neither a game nor scene objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scene/ContentError.h"
#include "app/scene/PrewarmList.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/pooling/GenericPooler.h"
#include "game/levels/Level.h"
#include "game/levels/LevelData.h"
#include "game/player/PlayerBody.h"
#include "game/player/PlayerController.h"
#include "game/profile/PlayerProfile.h"
#include "tests/game/content/ContentCopy.h"
#include "tests/game/templates/DefaultStages.h"
#include "tests/support/game/GameScenario.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Where the stage's place i stands, in the world.
glm::vec3 PlaceOf(const StageDef& stage, std::size_t i) {
  // A place holds only x and z, so the expected height is the ground's 0. The index is not checked
  // here; callers keep it below the number of places.
  return {stage.lobby.places[i].x, 0.f, stage.lobby.places[i].z};
}

void ExpectStandsAt(const PlayerBody& body, glm::vec3 place, const std::string& what) {
  // Non-fatal checks on separate axes, so one wrong body reports each axis that is off and the
  // caller's loop still goes on to the next body.
  const glm::vec3 at = body.transform().Position();
  EXPECT_NEAR(at.x, place.x, 1e-4f) << what;
  EXPECT_NEAR(at.y, place.y, 1e-4f) << what;
  EXPECT_NEAR(at.z, place.z, 1e-4f) << what;
}

using GameSceneTest = GameScenario;

TEST_F(GameSceneTest, TheFirstFrameBuildsTheFirstStageAndShowsItsLobby) {
  StartGame({2, 0, 5, 1});
  // The number after @ is the frame of publication. Both signals belong to frame 1, and the level
  // has to be complete before the lobby is asked for.
  EXPECT_THAT(published, ElementsAre("LevelGenerationCompleted@1", "RequestLobbyTransition@1"));
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].ActualLevelIndex, 0);
  EXPECT_EQ(announced[0].VisualLevelIndex, 0);
  EXPECT_EQ(announced[0].LevelData->Name(), "first-steps");
  EXPECT_EQ(Stage().sceneObject().Name(), "Stage first-steps");
  // The levels went in as 2, 0, 5, 1; the profile itself is now ordered strongest first, not just
  // the bodies on show.
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(5, 2, 1, 0));

  // Fatal on purpose: the loop below indexes a list of four levels by squad position, so a longer
  // squad would read past its end.
  ASSERT_EQ(Squad().size(), 4u);
  const std::vector<int> levels{5, 2, 1, 0};
  for (std::size_t i = 0; i < Squad().size(); ++i) {
    const PlayerBody& body = *Squad()[i];
    EXPECT_EQ(body.Level(), levels[i]);
    EXPECT_EQ(body.CurrentModel(), levels[i]);
    EXPECT_TRUE(body.sceneObject().ActiveInHierarchy());
    ExpectStandsAt(body, PlaceOf(StageDefinition(), i), "body on place " + std::to_string(i));
  }
  // Compares addresses, not levels: the strongest body, the first of the squad and the steered
  // body have to be one and the same object.
  EXPECT_EQ(&Strongest(), Squad().front());
  EXPECT_EQ(game->Scene().playerController->SteeredBody(), Squad().front());

  Step();
  const auto* lobbyCamera =
      StageObject({"Lobby", "Lobby Camera"}).GetComponent<engine::VirtualCamera>();
  EXPECT_EQ(game->Scene().cameraBrain->ActiveVirtualCamera(), lobbyCamera);
}

TEST_F(GameSceneTest, TheWeakestBodiesAreDroppedWhenThePlacesRunOut) {
  StartGame({0, 6, 1, 5, 2, 4, 3, 0});
  // Eight levels meet six places, so two have to go. Both zeros are the weakest, which leaves 6,
  // 5, 4, 3, 2, 1.
  ASSERT_EQ(StageDefinition().lobby.places.size(), 6u);
  ASSERT_EQ(Squad().size(), 6u);
  for (std::size_t i = 0; i < Squad().size(); ++i) EXPECT_EQ(Squad()[i]->Level(), 6 - int(i));
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(6, 5, 4, 3, 2, 1)) << "dropped for good";
}

TEST_F(GameSceneTest, TheRunCameraWaitsInTheLobbyAndTheBrainShowsTheLiveCamera) {
  StartGame({0});
  const GameScene& scene = game->Scene();
  // Priority 0 is the run camera's lobby value; LevelRoadTest expects it again once the next stage
  // is loaded.
  EXPECT_EQ(scene.runCamera->Priority(), 0);
  // Exact comparison is intended here and below: the scene should carry the content's own numbers
  // with no arithmetic in between.
  EXPECT_EQ(scene.runCamera->FollowOffset(), game->Content().squad.runCamera.settings.followOffset);
  EXPECT_EQ(scene.runCamera->FieldOfView(), game->Content().squad.runCamera.settings.fieldOfView);
  EXPECT_EQ(scene.floatingJoystick->Radius(), game->Content().squad.joystick.radius);
  EXPECT_EQ(scene.floatingJoystick->DeadZone(), game->Content().squad.joystick.deadZone);
  EXPECT_FALSE(engine::Application::MultiTouchEnabled());
  EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
}

// Every button of the screens, the hidden ones too, answers a press as look.json says.
TEST_F(GameSceneTest, EveryScreenButtonTakesThePressLookOfTheContent) {
  ContentCopy copy{KNOCKLINE_CONTENT_DIR};
  // Replaces the whole buttons object, so a look key not named here falls back to its default.
  copy.Edit("look.json", [](nlohmann::json& j) {
    j["buttons"] = {{"pressedScale", 0.8}, {"pressedTint", "#808080"}};
  });
  StartGame({0}, 1, copy.Folder());
  std::vector<engine::Button*> buttons;
  game->Scene().screensCanvas->sceneObject().GetComponentsInChildren(buttons, true);
  // Without this lower bound an empty list would let the loop below pass with nothing checked.
  ASSERT_GE(buttons.size(), 6u);
  const engine::Button::Look& look = game->Content().look.buttons;
  EXPECT_FLOAT_EQ(look.pressedScale, 0.8f);
  for (const engine::Button* button : buttons) {
    EXPECT_FLOAT_EQ(button->PressedScale(), 0.8f) << button->sceneObject().Name();
    EXPECT_EQ(button->GetTints().pressed, look.tints.pressed) << button->sceneObject().Name();
    // The edited content names no disabled tint, so the one of a default-constructed Tints has to
    // survive.
    EXPECT_EQ(button->GetTints().disabled, engine::Button::Tints{}.disabled);
  }
}

TEST_F(GameSceneTest, ThePoolsAreFilledBeforeTheFirstStageForEveryStage) {
  StartGame({1, 0, 0});
  const GenericPooler& pools = *game->Scene().genericPooler;
  // Worked out again from the same content and templates the game uses, so the counts follow the
  // content. A pool total above its entry would mean an object was made on demand during startup.
  const std::vector<PoolData> list = PrewarmList(game->Content(), game->Templates());
  // The first squad came out of the copies made ahead: none was made for it.
  for (const PoolData& entry : list)
    EXPECT_EQ(pools.GetTotalObjectCount(*entry.Template), entry.NumberOfObjects)
        << entry.Template->Name();
  // A template that is not on the list counts as 0 ready, so it fails the checks below as soon as
  // a stage needs it.
  const auto ready = [&](const engine::Template* source) {
    const auto found = std::find_if(
        list.begin(), list.end(), [&](const PoolData& entry) { return entry.Template == source; });
    return found == list.end() ? 0 : found->NumberOfObjects;
  };
  // Enough for any stage: a full lobby, and every enemy of it showing.
  for (const StageDef& stage : game->Content().stages) {
    EXPECT_GE(ready(&game->Templates().Body()), static_cast<int>(stage.lobby.places.size()));
    for (std::size_t level = 0; level < game->Templates().EnemyModels().size(); ++level) {
      // Adds up the enemies of this level over all rows of the stage, since they may show
      // together: rows with 3 and 2 of them need 5 copies ready.
      int used = 0;
      for (const RowDef& row : stage.rows)
        used += static_cast<int>(std::count_if(
            row.enemies.begin(), row.enemies.end(),
            [&](const RowEnemyDef& e) { return e.level == static_cast<int>(level); }));
      EXPECT_GE(ready(game->Templates().EnemyModels()[level]), used)
          << stage.name << ", enemy level " << level;
    }
  }
}

// Every default stage is a case: built as the level it is, with the squad on its places.
class EveryStageTest : public GameScenario, public ::testing::WithParamInterface<DefaultStage> {};

TEST_P(EveryStageTest, BuildsAsItsLevelWithTheSquadOnItsPlaces) {
  const int index = GetParam().index;
  // Ten bodies, already strongest first, are meant to fill the lobby; the index picks the stage to
  // start on.
  StartGame({6, 5, 4, 3, 2, 1, 0, 0, 0, 0}, index);
  const StageDef& def = game->Content().stages[static_cast<std::size_t>(index)];
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].ActualLevelIndex, index);
  EXPECT_EQ(announced[0].VisualLevelIndex, index);
  EXPECT_EQ(announced[0].LevelData->Name(), def.name);
  EXPECT_EQ(Stage().sceneObject().Name(), "Stage " + def.name);
  EXPECT_EQ(Stage().IsTutorial(), def.isTutorial);
  // A lobby of 6 places keeps 6 of the ten bodies, while one with 12 would hold just the 10 there
  // are.
  ASSERT_EQ(Squad().size(), std::min<std::size_t>(10, def.lobby.places.size()));
  for (std::size_t i = 0; i < Squad().size(); ++i)
    ExpectStandsAt(*Squad()[i], PlaceOf(def, i), "body on place " + std::to_string(i));
}

INSTANTIATE_TEST_SUITE_P(DefaultContent, EveryStageTest, ::testing::ValuesIn(DefaultStages()),
                         DefaultStageName);

// Broken content names every problem in one error and starts nothing.
class BrokenContentTest : public GameScenario {
 protected:
  // GoogleTest builds a new fixture object for each test, so edits to this copy do not carry over
  // to another test.
  ContentCopy copy{KNOCKLINE_CONTENT_DIR};
};

TEST_F(BrokenContentTest, StartsNothingAndNamesEveryProblem) {
  // Two unrelated faults in two files, an enemy level without a model and a levels list short of
  // its last entry, show that checking goes on after the first problem.
  copy.Edit("stages/03-the-bridge.json",
            [](nlohmann::json& j) { j["rows"][1]["enemies"][1]["level"] = 30; });
  copy.Edit("levels.json", [](nlohmann::json& j) { j["levels"].erase(j["levels"].size() - 1); });
  try {
    StartGame({0}, 0, copy.Folder());
    // FAIL records the failure and returns from the test, so this line is reached only if
    // StartGame did not throw.
    FAIL() << "broken content must not start the game";
  } catch (const ContentError& e) {
    const std::string message = e.what();
    EXPECT_THAT(message,
                HasSubstr("content folder '" + copy.Folder().string() + "' cannot start the game"));
    // A problem reads as file, path inside the JSON, then reason. The path counts from 0, so
    // /rows/1/enemies/1 is the second enemy of the second row, the one edited above.
    EXPECT_THAT(message, HasSubstr(copy.Name("stages/03-the-bridge.json") +
                                   ": /rows/1/enemies/1/level: no enemy model for level 30"));
    EXPECT_THAT(message, HasSubstr(copy.Name("levels.json")));
    // A lower bound, because one fault may be reported as more than one problem.
    ASSERT_GE(e.Problems().size(), 2u);
    for (const ContentProblem& problem : e.Problems())
      EXPECT_THAT(message, HasSubstr("\n" + problem.Text()));
  }
  // Checked after the catch, when the exception has unwound StartGame: the game pointer, the
  // scene's roots and the application's startup flag must look as if nothing had begun.
  EXPECT_EQ(game, nullptr);
  EXPECT_TRUE(engine::Scene::Current().Roots().empty()) << "nothing is half-built";
  EXPECT_FALSE(engine::Application::StartupBegun());
}

}  // namespace
