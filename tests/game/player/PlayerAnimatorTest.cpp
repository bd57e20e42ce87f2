/*
 * Starts bodies in a lobby, fires game and body signals at them, then checks what reaches the
 * model each body shows. The "speed" parameter must equal the body's speed divided by the maximum,
 * and it stays 0 until Hub::GameStarted, so the speed tests fire that signal before reading it.
 * Other tests follow the fall trigger, the collider that stands for the body and the random idle
 * starts. Tests that need their own tuning skip the fixture that starts a default lobby and call
 * StartLobby themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/player/Mergeable.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerBody.h"
#include "tests/game/player/LobbyFixture.h"

namespace {

using ::testing::HasSubstr;

float SpeedParameter(const PlayerAnimator& model) {
  return model.Animator()->GetFloat(PlayerAnimator::Speed);
}

class PlayerAnimatorTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    StartLobby();
  }
};

TEST_F(PlayerAnimatorTest, SpeedIsFirstSetWhenTheRunStarts) {
  const std::vector<PlayerBody*> b = OpenLobby({2, 2});
  // A merge in the lobby levels a body up without touching "speed".
  Drag(ScreenPoint(*b[1]), ScreenPoint(*b[0]));
  // Two bodies of level 2 merge into one of level 3. Without that merge, the zeros below would say
  // nothing about levelling up.
  ASSERT_EQ(b[0]->Level(), 3);
  EXPECT_EQ(SpeedParameter(ShownModel(*b[0])), 0.f);
  EXPECT_EQ(ShownModel(*b[0]).NormalisedSpeed(), 0.f);

  SignalExt::Fire(Hub::GameStarted);

  // The spawner's defaults: start speed 1 of a maximum of 3.
  EXPECT_FLOAT_EQ(SpeedParameter(ShownModel(*b[0])), 1.f / 3.f);
  EXPECT_FLOAT_EQ(ShownModel(*b[0]).RealSpeed(), 1.f);
}

struct SpeedCase {
  const char* name;
  float speedStep;
  // How many times IncreaseSpeed is fired once the run has started.
  int speedGates;
  float speed;  // expected "speed"
};

class SpeedParameterTest : public LobbyFixture, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedParameterTest, IsTheBodysSpeedOverTheMaximum) {
  const SpeedCase& c = GetParam();
  // The maximum stays at 3 for every row and the start speed keeps its default of 1, so the
  // expected values are fractions of 3.
  StartLobby({.speedStep = c.speedStep, .maxSpeed = 3.f});
  PlayerBody& body = *OpenLobby({1})[0];
  SignalExt::Fire(Hub::GameStarted);

  for (int i = 0; i < c.speedGates; ++i) SignalExt::Fire(body.IncreaseSpeed);

  EXPECT_FLOAT_EQ(SpeedParameter(ShownModel(body)), c.speed);
  EXPECT_FLOAT_EQ(ShownModel(body).NormalisedSpeed(), c.speed);
}

INSTANTIATE_TEST_SUITE_P(Gates, SpeedParameterTest,
                         ::testing::Values(SpeedCase{"AtTheStart", 0.5f, 0, 1.f / 3.f},
                                           SpeedCase{"TwoGates", 0.5f, 2, 2.f / 3.f},
                                           SpeedCase{"AtTheFeverThreshold", 0.5f, 4, 1.f},
                                           SpeedCase{"PastTheMaximumAfterAnOvershootingStep", 0.75f,
                                                     3, 3.25f / 3.f}),
                         playertest::CaseName);

TEST_F(PlayerAnimatorTest, SpeedFollowsTheLossOfASpeedStep) {
  PlayerBody& body = *OpenLobby({1})[0];
  SignalExt::Fire(Hub::GameStarted);
  SignalExt::Fire(body.IncreaseSpeed);
  SignalExt::Fire(body.IncreaseSpeed);

  SignalExt::Fire(body.CollideWithEnemies, {});  // costs a step outside fever

  // Start speed 1 plus two steps of 0.5 makes 2, still below 3, so no fever shields the body and
  // the collision brings it down to 1.5.
  EXPECT_FLOAT_EQ(SpeedParameter(ShownModel(body)), 1.5f / 3.f);
}

TEST_F(PlayerAnimatorTest, APowerGateDuringTheRunSetsTheNewModelsSpeed) {
  PlayerBody& body = *OpenLobby({1})[0];
  SignalExt::Fire(Hub::GameStarted);
  SignalExt::Fire(body.IncreaseSpeed);

  SignalExt::Fire(body.IncreasePower);

  // The gate must really have switched from model 1 to model 2, or the speed below would be read
  // from the old model.
  ASSERT_EQ(body.CurrentModel(), 2);
  EXPECT_FLOAT_EQ(SpeedParameter(ShownModel(body)), 1.5f / 3.f);
}

class LateModelTest : public LobbyFixture {};

// The template keeps every model but the first inactive, so a model first shown by a power
// gate is created during the run, after the squad's last announcement of the maximum.
TEST_F(LateModelTest, AModelFirstShownDuringTheRunTakesItsBodysMaximum) {
  // Differs from the spawner's default of 3, so a late model working with that default would show
  // 1 / 3 instead of 1 / 4.
  StartLobby({.maxSpeed = 4.f});
  PlayerBody& body = *OpenLobby({0})[0];
  ASSERT_FALSE(ModelAnimator(body, 1).IsAwake()) << "not created before it is shown";
  SignalExt::Fire(Hub::GameStarted);

  SignalExt::Fire(body.IncreasePower);

  const PlayerAnimator& shown = ShownModel(body);
  EXPECT_EQ(shown.MaxSpeed(), 4.f);
  EXPECT_FLOAT_EQ(SpeedParameter(shown), 1.f / 4.f);
}

TEST_F(PlayerAnimatorTest, AMaximumSpeedOfZeroIsRefusedWithAnError) {
  OpenLobby({1});
  // Publishing the zero must not throw by itself; the error is expected only when the run starts.
  SignalExt::Fire(Hub::UpdateMaxSpeed, 0.f);

  EXPECT_THAT([] { SignalExt::Fire(Hub::GameStarted); },
              ::testing::ThrowsMessage<std::logic_error>(
                  HasSubstr("PlayerAnimator:: (Model 0) ChangeSpeed with a maximum speed of 0")));
}

TEST_F(PlayerAnimatorTest, AFallFiresTheFallenTrigger) {
  PlayerBody& body = *OpenLobby({1})[0];
  SignalExt::Fire(Hub::GameStarted);
  Step(1);
  ASSERT_TRUE(ShownModel(body).Animator()->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

  SignalExt::Fire(body.Fall);
  // The state is read one frame after the signal, once the animator has had an update in which to
  // act on the trigger.
  Step(1);

  EXPECT_TRUE(ShownModel(body).Animator()->GetCurrentAnimatorStateInfo(0).IsName("Fallen"));
}

TEST_F(PlayerAnimatorTest, TheShownModelsColliderStandsForTheBody) {
  PlayerBody& body = *OpenLobby({2})[0];
  // Exactly one model's collider may be active, and the body, its merge part and the collider's
  // own PlayerAnimator must all agree on it. Running the check for model 2 and again for model 3
  // shows that a power gate moves every one of these references.
  const auto expectStandsFor = [&](int shown) {
    for (int i = 0; i < static_cast<int>(body.PlayerModels().size()); ++i)
      EXPECT_EQ(ModelAnimator(body, i).BodyCollider()->IsActiveAndEnabled(), i == shown)
          << "model " << i;
    engine::Collider* collider = ModelAnimator(body, shown).BodyCollider();
    EXPECT_EQ(body.BodyCollider(), collider);
    EXPECT_EQ(MergeOf(body).MergeCollider(), collider);
    // How gates and joints find the body from the collider they meet.
    EXPECT_EQ(collider->GetComponent<PlayerAnimator>()->ReturnBody(), &body);
  };
  expectStandsFor(2);

  SignalExt::Fire(body.IncreasePower);

  expectStandsFor(3);
}

TEST_F(PlayerAnimatorTest, BodiesInTheLobbyDoNotIdleInStep) {
  const std::vector<PlayerBody*> b = OpenLobby({1, 1, 1, 1});
  std::vector<float> starts;
  for (const PlayerBody* body : b) {
    const float start = ShownModel(*body).RandomIdleStart();
    EXPECT_GE(start, 0.f);
    EXPECT_LE(start, lobbytest::kIdleLength);
    starts.push_back(start);
  }
  // Sorting puts equal values side by side, so adjacent_find reaching the end proves that no two
  // starts are the same.
  std::sort(starts.begin(), starts.end());
  EXPECT_EQ(std::adjacent_find(starts.begin(), starts.end()), starts.end()) << "all different";
}

// A model's look is handed its parts when made, and names the one it lacks.
TEST_F(PlayerAnimatorTest, AModelIsHandedItsPartsAndNamesTheOneItLacks) {
  PlayerBody& body = *OpenLobby({1})[0];
  const PlayerAnimator& whole = ShownModel(body);
  using Wiring = PlayerAnimator::Wiring;
  const Wiring parts{.animator = whole.Animator(),
                     .playerBody = &body,
                     .bodyCollider = whole.BodyCollider()};
  struct Case {
    const char* named;
    void (*clear)(Wiring&);
  };
  const Case cases[] = {{"animator", [](Wiring& w) { w.animator = nullptr; }},
                        {"playerBody", [](Wiring& w) { w.playerBody = nullptr; }},
                        {"bodyCollider", [](Wiring& w) { w.bodyCollider = nullptr; }}};
  for (const Case& c : cases) {
    engine::SceneObject& object = engine::Scene::Current().CreateObject("Partial Model");
    object.AddComponent<engine::DestroyNotifier>();
    // Each case clears one part of a fresh copy, so the other two stay set and the error can only
    // concern the cleared one.
    Wiring wiring = parts;
    c.clear(wiring);
    EXPECT_THAT([&] { object.AddComponent<PlayerAnimator>(wiring); },
                ::testing::ThrowsMessage<std::logic_error>(
                    HasSubstr(std::string("(Partial Model) ") + c.named + " is not set")));
    engine::Scene::Current().Destroy(object);
  }
}

}  // namespace
