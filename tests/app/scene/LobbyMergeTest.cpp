#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Screen.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "framework/pooling/GenericPooler.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/levels/Level.h"
#include "game/player/MergeLogic.h"
#include "game/player/Mergeable.h"
#include "game/player/PlayerBody.h"
#include "game/player/PlayerController.h"
#include "game/profile/PlayerProfile.h"
#include "tests/game/templates/DefaultStages.h"
#include "tests/support/game/GameScenario.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Merging on the composed lobby of the first stage, with the pointer as a player's finger
// moves it through the main camera.
class LobbyMergeTest : public GameScenario {
 protected:
  static constexpr std::size_t kFullLobby = 12;  // more bodies than any lobby has places

  void OpenLobby(std::vector<int> bodies) { OpenLobbyOf(std::move(bodies), 0); }
  void OpenLobbyOf(std::vector<int> bodies, int stage) {
    StartGame(std::move(bodies), stage);
    // The lobby camera is live and the brain has settled on it: the picture stands still.
    ASSERT_TRUE(RunUntil([&] { return !game->Scene().cameraBrain->IsBlending(); }, 2.f));
    Step();
  }
  void DragBody(std::size_t from, std::size_t onto) {
    Drag(ScreenPointOf(*Squad()[from]), ScreenPointOf(*Squad()[onto]));
  }
  static std::size_t MediumPulses() {
    return engine::Haptics::Recorder().Count(engine::HapticPulse::Medium);
  }
  glm::vec3 PlaceOf(std::size_t i) const {
    const PlaceDef& place = StageDefinition().lobby.places[i];
    return {place.x, 0.f, place.z};
  }
};

struct DropCase {
  const char* name;
  std::vector<int> squad;
  std::size_t from, onto;
  bool merges;
};

class LobbyDropTest : public LobbyMergeTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(LobbyDropTest, MergesOnlyTwoBodiesOfOneLevelBelowTheMaximum) {
  const DropCase& c = GetParam();
  OpenLobby(c.squad);
  const std::vector<PlayerBody*> bodies = Squad();
  const std::vector<int> saved = PlayerProfile::Bodies();
  PlayerBody& dragged = *bodies[c.from];
  PlayerBody& target = *bodies[c.onto];
  const int level = target.Level();

  DragBody(c.from, c.onto);

  EXPECT_EQ(game->Scene().mergeLogic->PickedObject(), nullptr);
  if (c.merges) {
    EXPECT_FALSE(dragged.sceneObject().ActiveSelf()) << "the dragged body vanishes";
    EXPECT_EQ(target.Level(), level + 1);
    EXPECT_EQ(target.CurrentModel(), level + 1) << "and the target shows its new level";
    EXPECT_EQ(MediumPulses(), 1u);
  } else {
    EXPECT_TRUE(dragged.sceneObject().ActiveSelf());
    EXPECT_EQ(dragged.transform().Position(), PlaceOf(c.from)) << "back on its place";
    EXPECT_TRUE(dragged.BodyCollider()->Enabled()) << "and pickable again";
    EXPECT_EQ(target.Level(), level);
    EXPECT_THAT(PlayerProfile::Bodies(), ElementsAreArray(saved));
    EXPECT_EQ(MediumPulses(), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, LobbyDropTest,
    ::testing::Values(DropCase{"OnTheSameLevel", {2, 2, 1}, 1, 0, true},
                      DropCase{"OnAnotherLevel", {2, 1, 1}, 1, 0, false},
                      // The pick ray passes through the picked body: it finds the ground.
                      DropCase{"OnItself", {2, 2, 1}, 1, 1, false},
                      DropCase{"AtTheMaximumLevel", {20, 20, 1}, 1, 0, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(LobbyMergeTest, TheMergedBodyIsSavedAnnouncedAndRuns) {
  OpenLobby({2, 2, 1});
  const std::vector<PlayerBody*> bodies = Squad();
  ASSERT_THAT(newStrongest, ElementsAre(bodies[0]));

  DragBody(0, 1);  // the strongest onto its equal: the other one takes the title

  EXPECT_EQ(bodies[1]->Level(), 3);
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(1, 3)) << "two 2s became one 3";
  EXPECT_THAT(newStrongest, ElementsAre(bodies[0], bodies[1]));
  EXPECT_EQ(&Strongest(), bodies[1]);

  DragBody(2, 1);  // a 1 on the 3: refused
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(1, 3));

  PressPlay();
  EXPECT_EQ(game->Scene().playerController->SteeredBody(), bodies[1]);
  EXPECT_TRUE(bodies[1]->IsMoving());
  EXPECT_FALSE(bodies[0]->sceneObject().ActiveSelf());
  EXPECT_FALSE(bodies[2]->sceneObject().ActiveInHierarchy()) << "only the strongest runs";
  // Dragging during the run does nothing.
  Drag(ScreenPointOf(*bodies[1]), ScreenPointOf(*bodies[1]) + glm::vec2(200.f, 0.f));
  EXPECT_EQ(game->Scene().mergeLogic->PickedObject(), nullptr);
  EXPECT_TRUE(bodies[1]->BodyCollider()->Enabled());

  // The next stage places the saved squad, strongest first, from the pool.
  SignalExt::Fire(Hub::LoadLevel);
  Step();
  ASSERT_EQ(Squad().size(), 2u);
  EXPECT_EQ(Squad()[0]->Level(), 3);
  EXPECT_EQ(Squad()[1]->Level(), 1);
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(3, 1));
}

// Every default stage's lobby as a player sees it: each place shows its body on the screen,
// and a press there picks that body and no other.
class EveryLobbyTest : public LobbyMergeTest, public ::testing::WithParamInterface<DefaultStage> {};

TEST_P(EveryLobbyTest, ShowsEveryBodyWhereAPressPicksIt) {
  OpenLobbyOf(std::vector<int>(kFullLobby, 0), GetParam().index);
  ASSERT_EQ(Squad().size(), StageDefinition().lobby.places.size());
  for (std::size_t i = 0; i < Squad().size(); ++i) {
    const PlayerBody& body = *Squad()[i];
    const glm::vec2 at = ScreenPointOf(body);
    EXPECT_TRUE(at.x > 0.f && at.x < float(engine::Screen::Width()) && at.y > 0.f &&
                at.y < float(engine::Screen::Height()))
        << "place " << i << " is off the screen, at " << at.x << ", " << at.y;
    engine::Input::InjectPointerDown(at);
    Step();
    EXPECT_EQ(game->Scene().mergeLogic->PickedObject(),
              body.sceneObject().GetComponent<Mergeable>())
        << "a press on place " << i;
    engine::Input::InjectPointerUp(at);
    Step();
    EXPECT_EQ(body.transform().Position(), PlaceOf(i)) << "back on place " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(DefaultContent, EveryLobbyTest, ::testing::ValuesIn(DefaultStages()),
                         DefaultStageName);

}  // namespace
