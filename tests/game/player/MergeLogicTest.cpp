#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Ray.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/player/MergeLogic.h"
#include "game/player/Mergeable.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerBody.h"
#include "game/player/PlayerContainer.h"
#include "game/profile/PlayerProfile.h"
#include "tests/game/player/LobbyFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

constexpr glm::vec3 kEmptyGround{0.f, 0.f, -3.f};  // on the ground, in front of the places
constexpr glm::vec2 kSky{540.f, 1900.f};           // above the stage's far edge

std::size_t MediumPulses() {
  return engine::Haptics::Recorder().Count(engine::HapticPulse::Medium);
}

// What a drop that does not merge leaves: the body on its place, pickable again, unchanged.
void ExpectBackOnItsPlace(const PlayerBody& body, glm::vec3 place, int level) {
  EXPECT_TRUE(body.sceneObject().ActiveSelf());
  EXPECT_EQ(body.transform().Position(), place);
  EXPECT_TRUE(LobbyFixture::MergeOf(body).MergeCollider()->Enabled()) << "pickable again";
  EXPECT_EQ(body.Level(), level);
}

class MergeLogicTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    StartLobby();
  }
};

// What the merge logic tells its listeners (the sounds): merges and refused drops, counted.
struct MergeAnswers {
  explicit MergeAnswers(MergeLogic& logic)
      : onMerge(logic.Merged.Subscribe([this] { ++merged; })),
        onRefusal(logic.MergeRefused.Subscribe([this] { ++refused; })) {}
  int merged = 0;
  int refused = 0;
  engine::Subscription onMerge, onRefusal;
};

struct MergeCase {
  const char* name;
  int level;  // of both bodies
  int maxLevel;
  bool merges;
};

class MergeLimitTest : public LobbyFixture, public ::testing::WithParamInterface<MergeCase> {};

// The strongest is dragged onto the other, so a merge hands the title over.
TEST_P(MergeLimitTest, DropOnABodyOfTheSameLevelMergesBelowTheMaximumOnly) {
  const MergeCase& c = GetParam();
  StartLobby({.maxLevel = c.maxLevel});
  const std::vector<PlayerBody*> bodies = OpenLobby({c.level, c.level});
  PlayerBody& dragged = *bodies[0];
  PlayerBody& kept = *bodies[1];
  ASSERT_THAT(announced, ElementsAre(&dragged));
  const MergeAnswers answers(*merging);

  Drag(ScreenPoint(dragged), ScreenPoint(kept));

  EXPECT_EQ(merging->PickedObject(), nullptr);
  EXPECT_EQ(answers.merged, c.merges ? 1 : 0);
  EXPECT_EQ(answers.refused, c.merges ? 0 : 1);
  if (c.merges) {
    EXPECT_FALSE(dragged.sceneObject().ActiveSelf()) << "the dragged body vanishes";
    EXPECT_EQ(kept.Level(), c.level + 1);
    EXPECT_EQ(MergeOf(kept).level, c.level + 1);
    EXPECT_EQ(kept.CurrentModel(), c.level + 1) << "the kept body shows its new level";
    EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(c.level + 1));
    EXPECT_EQ(MediumPulses(), 1u);
    EXPECT_THAT(announced, ElementsAre(&dragged, &kept)) << "the new strongest is announced";
    EXPECT_TRUE(LevelUpEffect(kept).IsPlaying());
    EXPECT_FALSE(LevelUpEffect(dragged).IsPlaying());
  } else {
    ExpectBackOnItsPlace(dragged, PlacePosition(0), c.level);
    EXPECT_EQ(kept.Level(), c.level);
    EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(c.level, c.level));
    EXPECT_EQ(MediumPulses(), 0u);
    EXPECT_THAT(announced, ElementsAre(&dragged));
    EXPECT_FALSE(LevelUpEffect(kept).IsPlaying());
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, MergeLimitTest,
                         ::testing::Values(MergeCase{"Level0", 0, 5, true},
                                           MergeCase{"Level2", 2, 5, true},
                                           MergeCase{"JustBelowTheMaximum", 4, 5, true},
                                           MergeCase{"AtTheMaximum", 5, 5, false},
                                           MergeCase{"AboveTheMaximum", 6, 5, false},
                                           MergeCase{"AtALowerMaximum", 3, 3, false}),
                         playertest::CaseName);

TEST_F(MergeLogicTest, TheSavedListFollowsEachMerge) {
  const std::vector<PlayerBody*> b = OpenLobby({1, 1, 1, 1});
  ASSERT_EQ(b.size(), 4u);

  Drag(ScreenPoint(*b[3]), ScreenPoint(*b[2]));
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(1, 1, 2));
  Drag(ScreenPoint(*b[1]), ScreenPoint(*b[0]));
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(2, 2));
  Drag(ScreenPoint(*b[0]), ScreenPoint(*b[2]));
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(3));

  EXPECT_EQ(b[2]->Level(), 3);
  EXPECT_EQ(MediumPulses(), 3u);
  // Only a higher level takes the title: b[0] reaching 2 beside b[2]'s 2 does not.
  EXPECT_THAT(announced, ElementsAre(b[0], b[2]));
}

TEST_F(MergeLogicTest, DropOnABodyOfAnotherLevelPutsItBack) {
  const std::vector<PlayerBody*> b = OpenLobby({3, 2});
  const MergeAnswers answers(*merging);

  Drag(ScreenPoint(*b[1]), ScreenPoint(*b[0]));

  EXPECT_EQ(answers.refused, 1) << "a refused merge";
  EXPECT_EQ(answers.merged, 0);
  ExpectBackOnItsPlace(*b[1], PlacePosition(1), 2);
  EXPECT_EQ(b[0]->Level(), 3);
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(3, 2));
  EXPECT_EQ(MediumPulses(), 0u);
  EXPECT_EQ(merging->PickedObject(), nullptr);
}

struct MissCase {
  const char* name;
  bool onGround;  // else off the stage
};

class DropOnNothingTest : public LobbyFixture, public ::testing::WithParamInterface<MissCase> {};

TEST_P(DropOnNothingTest, PutsTheBodyBack) {
  StartLobby();
  const std::vector<PlayerBody*> b = OpenLobby({2, 2});
  const MergeAnswers answers(*merging);

  Drag(ScreenPoint(*b[1]), GetParam().onGround ? ScreenPoint(kEmptyGround) : kSky);

  EXPECT_EQ(answers.refused + answers.merged, 0) << "no merge was tried";
  ExpectBackOnItsPlace(*b[1], PlacePosition(1), 2);
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(2, 2));
  EXPECT_EQ(MediumPulses(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Drops, DropOnNothingTest,
                         ::testing::Values(MissCase{"OnEmptyGround", true},
                                           MissCase{"OutsideTheStage", false}),
                         playertest::CaseName);

TEST_F(MergeLogicTest, APressOnNothingPicksNothing) {
  const std::vector<PlayerBody*> b = OpenLobby({2, 2});

  // Across a body on the way, then released over the other one of the same level.
  Press(ScreenPoint(kEmptyGround));
  MoveTo(ScreenPoint(*b[1]));
  EXPECT_EQ(merging->PickedObject(), nullptr);
  Release(ScreenPoint(*b[0]));

  EXPECT_EQ(b[0]->transform().Position(), PlacePosition(0));
  EXPECT_EQ(b[1]->transform().Position(), PlacePosition(1));
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(2, 2));
  EXPECT_EQ(MediumPulses(), 0u);
}

TEST_F(MergeLogicTest, TheDraggedBodyHoversInFrontOfThePlaneItWasPickedFrom) {
  merging->offsetToCamera = 1.5f;
  const std::vector<PlayerBody*> b = OpenLobby({2, 2});
  const glm::vec3 place = PlacePosition(0);
  const glm::vec2 pointer = ScreenPoint(kEmptyGround);

  Press(ScreenPoint(*b[0]));
  ASSERT_EQ(merging->PickedObject(), &MergeOf(*b[0]));
  EXPECT_FALSE(ShownModel(*b[0]).BodyCollider()->Enabled()) << "the pick ray passes through it";
  MoveTo(pointer);

  const engine::Ray sight = camera->ScreenPointToRay(pointer);
  const float toPlane = (place.y - sight.origin.y) / sight.direction.y;
  const glm::vec3 onPlane = sight.GetPoint(toPlane);
  const glm::vec3 at = b[0]->transform().Position();
  EXPECT_NEAR(glm::distance(at, sight.GetPoint(toPlane - 1.5f)), 0.f, 1e-3f);
  EXPECT_NEAR(glm::distance(at, onPlane), 1.5f, 1e-3f);
  EXPECT_GT(at.y, place.y) << "towards the camera, which looks down";
}

TEST_F(MergeLogicTest, AReleaseOverThePickedBodyItselfKeepsItPicked) {
  const std::vector<PlayerBody*> b = OpenLobby({2, 2, 2});
  // A collider of its own on its root, always on: the ray meets the dragged body wherever it
  // hovers (the game's bodies have none, so this case adds it).
  b[0]->sceneObject().AddComponent<engine::BoxCollider>();

  Press(ScreenPoint(*b[0]));
  MoveTo(ScreenPoint(kEmptyGround));
  Step(3);
  const glm::vec3 hovering = b[0]->transform().Position();
  Release(ScreenPoint(kEmptyGround));

  EXPECT_EQ(merging->PickedObject(), &MergeOf(*b[0]));
  EXPECT_EQ(b[0]->transform().Position(), hovering);
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(2, 2, 2));

  // Picking another body sends the first one home, pickable again.
  Press(ScreenPoint(*b[2]));
  EXPECT_EQ(merging->PickedObject(), &MergeOf(*b[2]));
  ExpectBackOnItsPlace(*b[0], PlacePosition(0), 2);
}

struct PhaseCase {
  const char* name;
  bool stageReady;  // LevelGenerationCompleted published
  bool runStarted;  // GameStarted published after it
};

class MergePhaseTest : public LobbyFixture, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(MergePhaseTest, PressesAndDragsDoNothingOutsideTheLobby) {
  StartLobby();
  const PhaseCase& c = GetParam();
  PlayerProfile::SetBodies({2, 2});
  if (c.stageReady) {
    SignalExt::Fire(Hub::LevelGenerationCompleted, LevelMetaData{});
  } else {
    SignalExt::Fire(Hub::BodiesUpdated);  // placed, but the stage never said it is ready
  }
  if (c.runStarted) SignalExt::Fire(Hub::GameStarted);
  Step(3);
  const std::vector<PlayerBody*> b = container->SpawnedBodies();

  Drag(ScreenPoint(*b[0]), ScreenPoint(*b[1]));

  EXPECT_EQ(merging->PickedObject(), nullptr);
  EXPECT_NEAR(glm::distance(b[0]->transform().Position(), PlacePosition(0)), 0.f, 1e-4f)
      << "never picked up";
  EXPECT_TRUE(ShownModel(*b[0]).BodyCollider()->Enabled());
  EXPECT_EQ(b[1]->Level(), 2);
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(2, 2));
  EXPECT_EQ(MediumPulses(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Phases, MergePhaseTest,
                         ::testing::Values(PhaseCase{"BeforeTheStageIsReady", false, false},
                                           PhaseCase{"AfterTheRunStarted", true, true}),
                         playertest::CaseName);

// A body left hovering would run with its collider off, and gates and joints would miss it.
TEST_F(MergeLogicTest, StartingTheRunMidDragPutsTheBodyBack) {
  const std::vector<PlayerBody*> b = OpenLobby({2, 2});
  Press(ScreenPoint(*b[0]));
  MoveTo(ScreenPoint(kEmptyGround));

  SignalExt::Fire(Hub::GameStarted);

  EXPECT_EQ(merging->PickedObject(), nullptr);
  ExpectBackOnItsPlace(*b[0], PlacePosition(0), 2);
  Release(ScreenPoint(*b[1]));
  EXPECT_EQ(b[1]->Level(), 2);
}

// Bodies come back from the pool in any order, and each stage has its own places: a drop that
// does not merge sends a body to the place it stands on now.
TEST_F(MergeLogicTest, AReusedBodyGoesBackToItsNewPlace) {
  OpenLobby({3, 2});
  SignalExt::Fire(Hub::LoadLevel);
  places[0]->transform().SetPosition({-0.5f, 0.6f, 1.5f});
  places[1]->transform().SetPosition({0.5f, 0.6f, 1.5f});
  const std::vector<PlayerBody*> b = OpenLobby({3, 2});
  const MergeAnswers answers(*merging);

  Drag(ScreenPoint(*b[1]), ScreenPoint(*b[0]));

  EXPECT_EQ(answers.refused, 1) << "a refused merge";
  EXPECT_EQ(answers.merged, 0);
  ExpectBackOnItsPlace(*b[1], PlacePosition(1), 2);
}

TEST_F(MergeLogicTest, WithVibrationOffAMergePlaysNoPulse) {
  PlayerProfile::SetVibroDisabled(true);
  const std::vector<PlayerBody*> b = OpenLobby({2, 2});

  Drag(ScreenPoint(*b[1]), ScreenPoint(*b[0]));

  EXPECT_EQ(b[0]->Level(), 3);
  EXPECT_EQ(engine::Haptics::Recorder().Total(), 0u);
}

// The merge limit and the bodies' maximum come from the same announcement; should they ever
// differ, the kept body stops where it can and the merge still ends.
TEST_F(MergeLogicTest, ALevelUpPastTheBodysOwnMaximumEnds) {
  const std::vector<PlayerBody*> b = OpenLobby({3});
  SignalExt::Fire(Hub::UpdateMaxLevel, 3);  // the body takes it; its merge part is asked directly

  MergeOf(*b[0]).LevelUp();

  EXPECT_EQ(b[0]->Level(), 3);
}

}  // namespace
