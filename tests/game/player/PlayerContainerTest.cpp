/*
 * Runs a PlayerContainer in a headless scene and checks what it publishes, which bodies it spawns
 * and what it writes back to the profile. SetUp wires the container and starts the recorders
 * before any frame, so the first frame's tuning lands in the shared `events`. The spawning cases
 * then store a squad in PlayerProfile and fire BodiesUpdated, the container's cue to spawn;
 * LoadLevel sends the bodies back to the pool. Results are read from the container's list, the
 * profile, `events` and the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "framework/pooling/GenericPool.h"
#include "framework/pooling/PoolingExt.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/player/PlayerBody.h"
#include "game/player/PlayerContainer.h"
#include "game/profile/PlayerProfile.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The container as the scene holds it, with non-default tuning, the body template's top model
// (9) as its top level, and four places at x = 0..3.
class PlayerContainerTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    const engine::Template& body = GameBody();
    StartGame([&](engine::Scene& scene) {
      engine::SceneObject& squad = scene.CreateObject("Squad");
      squad.AddComponent<engine::DestroyNotifier>();
      container = &squad.AddComponent<PlayerContainer>(
          PlayerContainer::Wiring{.playerBody = &body,
                                  .tuning = {.startSpeed = 2.f,
                                             .speedStep = 0.4f,
                                             .maxSpeed = 4.f,
                                             .feverModeDuration = 3.f,
                                             .maxLevel = 7},
                                  .topBodyLevel = 9});
      std::vector<engine::SceneObject*> places;
      for (int i = 0; i < 4; ++i) {
        places.push_back(&scene.CreateObject("Place " + std::to_string(i)));
        // With z at 5, even the body on place 0 stands away from the origin, so one that was
        // spawned but not moved shows up.
        places.back()->transform().SetPosition({static_cast<float>(i), 0.f, 5.f});
      }
      container->SetPlacesForBodies(places);
      RecordTuningAndSpawn();
    });
    bodyTemplate = &body;
  }

  void RecordTuningAndSpawn() {
    Record(Hub::UpdateMaxLevel, "MaxLevel");
    Record(Hub::UpdateMaxSpeed, "MaxSpeed");
    Record(Hub::UpdateSpeedStep, "SpeedStep");
    Record(Hub::UpdateStartSpeed, "StartSpeed");
    Record(Hub::UpdateFeverDuration, "FeverDuration");
    Keep(Hub::SendSpawnedBodies.Subscribe([this](std::vector<PlayerBody*>* bodies) {
      sent = bodies;
      events.push_back("SendSpawnedBodies " + std::to_string(bodies->size()));
    }));
  }

  // The first frame has run (the tuning went out); the saved levels are now `levels`.
  void PlaceSaved(std::vector<int> levels) {
    Step(1);
    // Drops the first frame's tuning. The tuning that later expectations start with is therefore a
    // second round, sent in answer to BodiesUpdated and ahead of the spawned list.
    events.clear();
    PlayerProfile::SetBodies(std::move(levels));
    SignalExt::Fire(Hub::BodiesUpdated);
  }

  static std::vector<int> Levels(const std::vector<PlayerBody*>& bodies) {
    std::vector<int> levels;
    for (const PlayerBody* body : bodies) levels.push_back(body->Level());
    return levels;
  }

  // The scene owns the container and the fixture's library owns the template; both pointers hold
  // until TearDown. `sent` stays null until a squad is announced.
  PlayerContainer* container = nullptr;
  const engine::Template* bodyTemplate = nullptr;
  std::vector<PlayerBody*>* sent = nullptr;
};

// In the order of sending. Floats lose their trailing zeros on the way to text, so 4.f is
// "4.000000" and then "4", and 0.4f becomes "0.4".
const std::vector<std::string> kTuning = {"MaxLevel 7", "MaxSpeed 4", "SpeedStep 0.4",
                                          "StartSpeed 2", "FeverDuration 3"};

TEST_F(PlayerContainerTest, PublishesTheTuningOnceBeforeItsFirstFrame) {
  EXPECT_TRUE(events.empty());

  Step(3);

  EXPECT_EQ(events, kTuning);
}

// Five saved bodies meet four places: the last entry, 2, is dropped from the spawned list and from
// the profile too, so it cannot return on a later level.
TEST_F(PlayerContainerTest, MoreBodiesThanPlacesDropsTheWeakestForGood) {
  PlaceSaved({5, 4, 3, 3, 2});

  const std::vector<PlayerBody*>& bodies = container->SpawnedBodies();
  ASSERT_EQ(bodies.size(), 4u);
  EXPECT_THAT(Levels(bodies), ElementsAre(5, 4, 3, 3));
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    EXPECT_EQ(bodies[i]->transform().Position(), glm::vec3(static_cast<float>(i), 0.f, 5.f));
    EXPECT_FLOAT_EQ(bodies[i]->Speed(), 2.f) << "took the published start speed";
  }
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(5, 4, 3, 3));
  std::vector<std::string> expected = kTuning;
  expected.push_back("SendSpawnedBodies 4");
  EXPECT_EQ(events, expected);
  EXPECT_EQ(sent, &container->SpawnedBodies()) << "the container's own list, not a copy";
}

TEST_F(PlayerContainerTest, FewerBodiesThanPlacesLeavesPlacesEmpty) {
  PlaceSaved({1, 0});

  EXPECT_THAT(Levels(container->SpawnedBodies()), ElementsAre(1, 0));
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(1, 0));
}

// No body could run; a level without a model has no look. Either is an edited save.
TEST_F(PlayerContainerTest, AnUnplayableSquadBecomesANewProfilesSquadWithAWarning) {
  struct Case {
    std::vector<int> saved;
    std::string named;
  };
  // The level limit is topBodyLevel, so 10 fails beside a playable 9. In the last case the -1 is
  // tenth, well past the four places, so the levels have to be checked before the list is cut to
  // fit. Its message also stops after eight entries.
  const Case cases[] = {
      {{}, "Saved Bodies [] cannot be played (1 or more bodies of levels 0 to 9); using [0, 0, 0]"},
      {{2147483647, 3}, "Saved Bodies [2147483647, 3]"},
      {{10, 9}, "Saved Bodies [10, 9]"},
      {{4, -1}, "Saved Bodies [4, -1]"},
      {{1, 1, 1, 1, 1, 1, 1, 1, 1, -1}, "Saved Bodies [1, 1, 1, 1, 1, 1, 1, 1, ... 10 in all]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    LogLines().Clear();
    PlaceSaved(c.saved);

    EXPECT_THAT(Levels(container->SpawnedBodies()), ElementsAre(0, 0, 0));
    EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(0, 0, 0));
    std::vector<std::string> expected = kTuning;
    expected.push_back("SendSpawnedBodies 3");
    EXPECT_EQ(events, expected);
    const auto warnings = LogLines().Of(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0].message, HasSubstr("PlayerContainer:: (Squad) " + c.named));
    SignalExt::Fire(Hub::LoadLevel);  // the bodies go back to the pool
  }
}

// maxLevel is 7 in this tuning, yet 9 is accepted without a warning: saved levels are bounded by
// the models, not by that value.
TEST_F(PlayerContainerTest, TheTopModelsLevelIsPlayedAsSaved) {
  PlaceSaved({9, 0});
  EXPECT_THAT(Levels(container->SpawnedBodies()), ElementsAre(9, 0));
  EXPECT_TRUE(LogLines().Of(engine::LogLevel::Warning).empty());
}

TEST_F(PlayerContainerTest, TheNextLevelReusesTheBodiesTheLastOneReturned) {
  PlaceSaved({2, 1, 0});
  // A copy, because the container's own list is refilled by the next squad.
  const std::vector<PlayerBody*> first = container->SpawnedBodies();

  SignalExt::Fire(Hub::LoadLevel);
  PlayerProfile::SetBodies({3, 3});
  SignalExt::Fire(Hub::BodiesUpdated);

  EXPECT_THAT(Levels(container->SpawnedBodies()), ElementsAre(3, 3));
  // The first squad made three bodies and the second needs two, so the total stays 3 if both come
  // from the pool.
  EXPECT_EQ(PoolingExt::GenericPooler()->GetTotalObjectCount(*bodyTemplate), 3);
  for (PlayerBody* body : container->SpawnedBodies())
    EXPECT_NE(std::find(first.begin(), first.end(), body), first.end());
}

// Two bodies need places 0 and 1, and 1 is gone. The error has to come before any body is taken,
// even for the good place 0, so the pool count stays 0 and the profile keeps {1, 1}.
TEST_F(PlayerContainerTest, APlaceLeftOverFromAGoneStageIsNamed) {
  Step(1);
  engine::Scene::Current().Destroy(*container->PlacesForBodies()[1].Get());
  Step(1);
  PlayerProfile::SetBodies({1, 1});

  try {
    SignalExt::Fire(Hub::BodiesUpdated);
    FAIL() << "expected an error";
  } catch (const std::logic_error& e) {
    EXPECT_THAT(e.what(), HasSubstr("PlayerContainer:: (Squad) placesForBodies[1] is gone"));
  }
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(1, 1));
  EXPECT_EQ(PoolingExt::GenericPooler()->GetTotalObjectCount(*bodyTemplate), 0)
      << "no body taken for a squad that cannot stand";
}

}  // namespace
