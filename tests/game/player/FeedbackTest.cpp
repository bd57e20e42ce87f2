/*
 * Checks what a body shows the player in answer to merges, refused drops, gates, fever and row
 * hits: popups, a banner, a model that swells or shakes, a glow and a camera jolt. Lobby cases
 * drag one body onto another with the pointer; run cases fire the body's signals directly. The
 * helpers look parts up by name, some under the body and some under the model it shows at that
 * moment. Many checks follow a signal with no frame between, so the feedback has to begin inside
 * the signal call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/FloatingText.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/TextLabel.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/obstacles/Enemy.h"
#include "game/player/FeverModeVFX.h"
#include "game/player/MergeFeedback.h"
#include "game/player/PlayerBody.h"
#include "tests/game/player/LobbyFixture.h"

namespace {

// What a body shows, found by the names its template gives its parts.
engine::SceneObject& Child(const engine::SceneObject& parent, const std::string& name) {
  // A missing part throws with both names in the message, so a renamed child fails the test where
  // it is looked up.
  if (engine::SceneObject* child = parent.FindChild(name)) return *child;
  throw std::logic_error("no " + name + " under " + parent.Name());
}
engine::FloatingText& Popup(const PlayerBody& body) {
  return *Child(body.sceneObject(), "Popup").GetComponent<engine::FloatingText>();
}
engine::FloatingText& Banner(const PlayerBody& body) {
  return *Child(body.sceneObject(), "Banner").GetComponent<engine::FloatingText>();
}
// Looked up afresh on each call: after a merge or a power gate this is the new level's model. A
// part taken from the old model does not follow, so call the helpers again after a level change.
engine::SceneObject& Shown(const PlayerBody& body) {
  return *body.PlayerModels()[static_cast<std::size_t>(body.CurrentModel())];
}
engine::Transform& Figure(const PlayerBody& body) {
  return Child(Shown(body), "Figure").transform();
}
engine::ParticleSystem& MergeBurst(const PlayerBody& body) {
  return *Child(Shown(body), "Merge Burst").GetComponent<engine::ParticleSystem>();
}
const engine::TextLabel& MaxTag(const PlayerBody& body) {
  return *Child(Shown(body), "Max Tag").GetComponent<engine::TextLabel>();
}
// A hidden text reads as empty, so one comparison checks both that it shows and what it says.
std::string Showing(const engine::FloatingText& text) {
  return text.IsShowing() ? text.GetComponent<engine::TextLabel>()->Text() : "";
}

class FeedbackTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    StartLobby();  // top level 5; fever at 3 after four gates of 0.5 from 1
  }
  MergeFeedback& FeedbackOf(const PlayerBody& body) { return *body.GetComponent<MergeFeedback>(); }
};

TEST_F(FeedbackTest, AMergePopsTheKeptBodyBurstsInItsColoursAndSendsUpAPlusOne) {
  const std::vector<PlayerBody*> b = OpenLobby({1, 1});
  Drag(ScreenPoint(*b[1]), ScreenPoint(*b[0]));
  ASSERT_EQ(b[0]->Level(), 2);

  EXPECT_TRUE(FeedbackOf(*b[0]).IsPopping());
  EXPECT_TRUE(MergeBurst(*b[0]).IsPlaying()) << "the new model's own burst";
  EXPECT_EQ(Showing(Popup(*b[0])), "+1");
  // Early enough to catch the swelling; the further 0.5 s below takes it past the end, where the
  // scale must be exactly 1 again.
  RunFor(0.1f);
  EXPECT_GT(Figure(*b[0]).LocalScale().x, 1.05f) << "swelling";
  RunFor(0.5f);
  EXPECT_FALSE(FeedbackOf(*b[0]).IsPopping());
  EXPECT_EQ(Figure(*b[0]).LocalScale(), glm::vec3(1.f)) << "back to its size";
}

struct RefusalCase {
  const char* name;
  std::vector<int> levels;  // b[1] is dropped on b[0]
  bool shakes;
};

class RefusedMergeTest : public FeedbackTest, public ::testing::WithParamInterface<RefusalCase> {};

// The offset is read on the shown model, not on the body's root, which the drop sends back to its
// place. Three frames let the shake leave its start, and another half second outlasts it.
TEST_P(RefusedMergeTest, ShakesTheHeldBodyOnlyWhenDroppedOnABodyItCannotJoin) {
  const std::vector<PlayerBody*> b = OpenLobby(GetParam().levels);
  Drag(ScreenPoint(*b[1]), ScreenPoint(*b[0]));
  EXPECT_EQ(FeedbackOf(*b[1]).IsShaking(), GetParam().shakes);
  EXPECT_FALSE(Popup(*b[0]).IsShowing()) << "nothing was gained";
  if (!GetParam().shakes) return;
  Step(3);
  EXPECT_NE(Shown(*b[1]).transform().LocalPosition().x, 0.f) << "it moves";
  RunFor(0.5f);
  EXPECT_FALSE(FeedbackOf(*b[1]).IsShaking());
  EXPECT_EQ(Shown(*b[1]).transform().LocalPosition(), glm::vec3(0.f)) << "at rest again";
}

// The first pair differs in level. The second matches but already stands at the maximum of 5, so
// there is no level to merge into.
INSTANTIATE_TEST_SUITE_P(Drops, RefusedMergeTest,
                         ::testing::Values(RefusalCase{"OnAnotherLevel", {3, 2}, true},
                                           RefusalCase{"OnTwoAtTheTop", {5, 5}, true}),
                         playertest::CaseName);

TEST_F(FeedbackTest, TheRunStartsWithTheShakenModelAtRest) {
  const std::vector<PlayerBody*> b = OpenLobby({3, 2});
  Drag(ScreenPoint(*b[1]), ScreenPoint(*b[0]));
  Step(3);
  // Fired three frames into the shake, and no frame follows before the check: the start signal
  // itself must put the model back.
  SignalExt::Fire(Hub::GameStarted);
  EXPECT_EQ(Shown(*b[1]).transform().LocalPosition(), glm::vec3(0.f));
}

TEST_F(FeedbackTest, ABodyAtTheTopLevelWearsMaxInTheLobbyOnly) {
  const std::vector<PlayerBody*> b = OpenLobby({5, 4, 4});
  EXPECT_TRUE(MaxTag(*b[0]).Enabled());
  EXPECT_EQ(MaxTag(*b[0]).Text(), "MAX");
  EXPECT_FALSE(MaxTag(*b[1]).Enabled());
  // Two bodies of level 4 make one of level 5, whose tag belongs to a different model from the one
  // checked above.
  Drag(ScreenPoint(*b[2]), ScreenPoint(*b[1]));
  ASSERT_EQ(b[1]->Level(), 5);
  EXPECT_TRUE(MaxTag(*b[1]).Enabled()) << "a merge to the top earns it";
  SignalExt::Fire(Hub::GameStarted);
  EXPECT_FALSE(MaxTag(*b[0]).Enabled()) << "not on the run";
}

TEST_F(FeedbackTest, TheRunnerPopsUpWhatEachGateGave) {
  PlayerBody& body = *OpenLobby({1})[0];
  SignalExt::Fire(Hub::GameStarted);
  SignalExt::Fire(body.IncreasePower);
  EXPECT_EQ(Showing(Popup(body)), "+1 LVL");
  // Fired while the level popup is still up; the new text must replace it at once.
  SignalExt::Fire(body.IncreaseSpeed);
  EXPECT_EQ(Showing(Popup(body)), "SPEED ↑");
  RunFor(1.5f);
  EXPECT_FALSE(Popup(body).IsShowing()) << "gone after its life";
}

TEST_F(FeedbackTest, FeverRaisesTheBannerAndLightsTheRunnerUntilItEnds) {
  PlayerBody& body = *OpenLobby({1})[0];
  SignalExt::Fire(Hub::GameStarted);
  for (int gate = 0; gate < 4; ++gate) SignalExt::Fire(body.IncreaseSpeed);
  ASSERT_TRUE(body.InFever());
  EXPECT_EQ(Showing(Banner(body)), "FEVER!");
  // Empty when the mesh has no emission colour of its own set, which is how the end of the fever
  // is told from a glow that is merely dark.
  const auto glow = [&] {
    return Child(Figure(body).sceneObject(), "Mesh")
        .GetComponent<engine::MeshRenderer>()
        ->PropertyBlock()
        .GetColor(engine::ShaderProperty::EmissionColorId());
  };
  ASSERT_TRUE(glow().has_value());
  EXPECT_EQ(glm::vec3(*glow()), glm::vec3(lobbytest::kFeverGlow));
  RunFor(5.5f);
  ASSERT_FALSE(body.InFever());
  EXPECT_FALSE(glow().has_value()) << "the body's own look again";
}

TEST_F(FeedbackTest, ARowHitJoltsTheCameraAndAKnockCountsTheRecruits) {
  // The lobby's camera comes without a brain, so this test adds one to read the shake from.
  engine::CameraBrain& brain = camera->sceneObject().AddComponent<engine::CameraBrain>();
  PlayerBody& body = *OpenLobby({4})[0];
  SignalExt::Fire(Hub::GameStarted);
  // Two gates bring the speed to 2, below the 3 that starts a fever.
  for (int gate = 0; gate < 2; ++gate) SignalExt::Fire(body.IncreaseSpeed);

  // The numbers add up to 4 but the popup must say 3: it counts the enemies, not their levels.
  SignalExt::Fire(body.CollideWithEnemies, AsKnockables(Enemies({1, 2, 1})));
  ASSERT_FALSE(body.HasFallen());
  EXPECT_GT(brain.Shaking().Trauma(), 0.5f);
  EXPECT_EQ(Showing(Popup(body)), "+3");

  // Without this wait the old "+3" could still be up and hide whether the fall showed a popup.
  RunFor(1.5f);  // the popup has gone
  SignalExt::Fire(body.CollideWithEnemies, AsKnockables(Enemies({9, 9})));
  ASSERT_TRUE(body.HasFallen());
  EXPECT_GT(brain.Shaking().Trauma(), 0.5f) << "the hit that stops it jolts too";
  EXPECT_FALSE(Popup(body).IsShowing()) << "a fall recruits no one";
}

}  // namespace
