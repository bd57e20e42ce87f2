/*
 * Plays short runs with the controller, physics and cameras together, and measures how far a body
 * travels and turns. SetUp composes the scene and announces one body as the strongest; GameStarted
 * then makes the controller drive it, and LevelComplete or LevelFailed stops it. Input is injected
 * as pointer events that take effect as frames are stepped, so the order of firing, injecting and
 * stepping matters. Distances are compared per physics step, not per frame, because the two run at
 * different rates. Other cases cover the application settings, the camera priorities and the
 * checks made when components wake.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Application.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/content/SquadDef.h"
#include "game/player/CameraPriorityChange.h"
#include "game/player/MergeLogic.h"
#include "game/player/PlayerBody.h"
#include "game/player/PlayerContainer.h"
#include "game/player/PlayerController.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using engine::Input;

// A move of radius times direction from here is full deflection: {1, 0} takes the finger from
// (500, 500) to (600, 500).
constexpr glm::vec2 kFingerDown{500.f, 500.f};
constexpr float kJoystickRadius = 100.f;

// The run as the scene holds it: the steering, the run and lobby cameras with the priority
// switch, a joystick over the whole screen, and one placed body announced as the strongest.
class PlayerControllerTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    StartGame([this](engine::Scene& scene) {
      // The lobby camera starts with the higher priority, 1 against 0, so it is the live one until
      // a run raises the run camera.
      runCamera =
          &scene.CreateObject("Run camera")
               .AddComponent<engine::VirtualCamera>(engine::VirtualCamera::Settings{.priority = 0});
      lobbyCamera =
          &scene.CreateObject("Lobby camera")
               .AddComponent<engine::VirtualCamera>(engine::VirtualCamera::Settings{.priority = 1});
      joystick = &scene.CreateObject("Joystick")
                      .AddComponent<engine::FloatingJoystick>(engine::FloatingJoystick::Settings{
                          .radius = kJoystickRadius, .deadZone = 0.1f});
      engine::SceneObject& steering = scene.CreateObject("Steering");
      steering.AddComponent<engine::DestroyNotifier>();
      controller = &steering.AddComponent<PlayerController>(PlayerController::Wiring{
          .swipeSpeed = SquadDef{}.swipeSpeed, .virtualCamera = runCamera, .joystick = joystick});
      engine::SceneObject& switcher = scene.CreateObject("Camera switch");
      switcher.AddComponent<engine::DestroyNotifier>();
      switcher.AddComponent<CameraPriorityChange>(
          CameraPriorityChange::Wiring{.gameCamera = runCamera});
    });
    Step(1);
    bodyTemplate = &GameBody();
    body = &PlaceBody(1.f);
  }

  // A body on the track announced as the strongest, running at `speed` once the run starts.
  // Bodies in one place would push each other: give each its own.
  PlayerBody& PlaceBody(float speed, glm::vec3 at = glm::vec3(0.f)) {
    PlayerBody& placed = TakeBody(*bodyTemplate);
    placed.SetModelLevel(0);
    placed.transform().SetPosition(at);
    SignalExt::Fire(Hub::UpdateMaxSpeed, 6.f);
    SignalExt::Fire(Hub::UpdateStartSpeed, speed);
    // Replaces the body announced before, so the one from SetUp stands idle in the cases that
    // place another.
    SignalExt::Fire(Hub::UpdateStrongest, &placed);
    return placed;
  }

  // Holds the joystick at `direction` (full deflection), from the next frame on.
  void HoldJoystick(glm::vec2 direction) {
    // The press gets a frame of its own, so the stick is down at kFingerDown before the move
    // arrives and the whole offset counts as deflection.
    Input::InjectPointerDown(kFingerDown);
    Step(1);
    Input::InjectPointerMove(kFingerDown + direction * kJoystickRadius);
    Step(1);
  }

  // Runs frames for about `seconds` and answers how far `moved` went and in how many steps.
  struct Travel {
    glm::vec3 offset;
    int steps;
  };
  // Steps come from the change in fixed time, since a 1/60 s frame does not match a 0.02 s physics
  // step. In one second about 50 steps pass, and the rounding turns a float quotient such as
  // 49.9998 into 50 where a plain cast would give 49.
  Travel Run(const PlayerBody& moved, float seconds) {
    const glm::vec3 from = moved.transform().Position();
    const float fixedFrom = engine::Time::FixedTime();
    RunFor(seconds);
    return {moved.transform().Position() - from,
            static_cast<int>(std::lround((engine::Time::FixedTime() - fixedFrom) /
                                         engine::Time::kFixedDeltaTime))};
  }

  // Degrees in (-180, 180].
  float ModelTurn(const PlayerBody& turned) const {
    // A left turn of 2.5 degrees may be read back as 357.5; taking off 360 gives -2.5, which can
    // be compared with a signed value.
    const float degrees = turned.CurrentModelTransform()->LocalEulerAngles().y;
    return degrees > 180.f ? degrees - 360.f : degrees;
  }

  // Borrowed from the scene, or from the pool for `body`. Once a case destroys the controller,
  // `controller` dangles and must not be read again.
  engine::VirtualCamera* runCamera = nullptr;
  engine::VirtualCamera* lobbyCamera = nullptr;
  engine::FloatingJoystick* joystick = nullptr;
  PlayerController* controller = nullptr;
  const engine::Template* bodyTemplate = nullptr;
  PlayerBody* body = nullptr;
};

constexpr float kStep = engine::Time::kFixedDeltaTime;

TEST_F(PlayerControllerTest, CreationSetsTheFrameRateAndSwitchesMultiTouchAndLogOff) {
  EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
  EXPECT_FALSE(engine::Application::MultiTouchEnabled());
  EXPECT_FALSE(engine::Application::LogEnabled());
}

struct SpeedCase {
  std::string name;
  float speed;
};

class ForwardRunTest : public PlayerControllerTest,
                       public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(ForwardRunTest, WithoutAFingerTheBodyRunsStraightTenTimesItsSpeedPerSecond) {
  PlayerBody& runner = PlaceBody(GetParam().speed, {3.f, 0.f, 0.f});
  Step(1);
  SignalExt::Fire(Hub::GameStarted);
  Step(1);

  const Travel travel = Run(runner, 1.f);

  // Guards the distance check, which zero steps would pass with zero travel. For speed 2.5 and 50
  // steps the expected z is 10 * 2.5 * 0.02 * 50 = 25.
  ASSERT_GT(travel.steps, 40);
  EXPECT_NEAR(travel.offset.z, 10.f * GetParam().speed * kStep * travel.steps, 1e-3f);
  EXPECT_NEAR(travel.offset.x, 0.f, 1e-5f);
  EXPECT_NEAR(travel.offset.y, 0.f, 1e-5f);
  EXPECT_FALSE(controller->MoveSide());
  EXPECT_EQ(ModelTurn(runner), 0.f);
  EXPECT_EQ(runCamera->Follow(), &runner.transform());
}

INSTANTIATE_TEST_SUITE_P(Table, ForwardRunTest,
                         ::testing::Values(SpeedCase{"StartSpeed", 1.f}, SpeedCase{"Faster", 2.5f}),
                         playertest::CaseName);

// Expected result of one held direction. 50 N on 1 kg for 0.02 s gives 1 unit per second, and that
// over 0.02 s is 0.02 units, so about 1 unit in a second of 50 steps.
struct SteerCase {
  std::string name;
  glm::vec2 joystick;
  glm::vec3 perStep;  // sideways travel per physics step: force 50 on 1 kg for 0.02 s, twice
  float turn;         // degrees about the vertical axis
};

class SteeringTest : public PlayerControllerTest,
                     public ::testing::WithParamInterface<SteerCase> {};

// Pushing up lifts the body along y and turns nothing. The z travel must come out the same for
// each direction, since the stick may not change the forward speed.
TEST_P(SteeringTest, AHeldJoystickPushesAndTurnsWithoutSlowingTheRun) {
  const SteerCase& c = GetParam();
  SignalExt::Fire(Hub::GameStarted);
  HoldJoystick(c.joystick);
  ASSERT_TRUE(controller->MoveSide());

  const Travel travel = Run(*body, 1.f);

  // 50 N on 1 kg for one 0.02 s step, the velocity cleared before the next: 0.02 units a step.
  EXPECT_NEAR(travel.offset.x, c.perStep.x * travel.steps, 1e-3f);
  EXPECT_NEAR(travel.offset.y, c.perStep.y * travel.steps, 1e-3f);
  EXPECT_NEAR(travel.offset.z, 10.f * kStep * travel.steps, 1e-3f) << "the same as unsteered";
  EXPECT_NEAR(ModelTurn(*body), c.turn, 1e-4f);
  // Compared without ModelTurn, so the controller's own vector has to be signed: -2.5 for left,
  // not 357.5.
  EXPECT_NEAR(controller->RotationVector().y, c.turn, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SteeringTest,
    ::testing::Values(SteerCase{"FullyRight", {1.f, 0.f}, {0.02f, 0.f, 0.f}, 2.5f},
                      SteerCase{"FullyLeft", {-1.f, 0.f}, {-0.02f, 0.f, 0.f}, -2.5f},
                      SteerCase{
                          "UpPushesAlongTheWorldsVertical", {0.f, 1.f}, {0.f, 0.02f, 0.f}, 0.f}),
    playertest::CaseName);

TEST_F(PlayerControllerTest, APressAndAReleaseInOneFrameLeaveTheBodyUnsteered) {
  SignalExt::Fire(Hub::GameStarted);
  Step(1);
  // All three events go in with no frame between them, so the next frame finds the finger already
  // lifted. Steering that began on the press and missed the release would show as sideways travel.
  Input::InjectPointerDown(kFingerDown);
  Input::InjectPointerMove(kFingerDown + glm::vec2(kJoystickRadius, 0.f));
  Input::InjectPointerUp(kFingerDown + glm::vec2(kJoystickRadius, 0.f));

  const Travel travel = Run(*body, 0.5f);

  EXPECT_FALSE(controller->MoveSide());
  EXPECT_NEAR(travel.offset.x, 0.f, 1e-5f);
}

TEST_F(PlayerControllerTest, LiftingTheFingerStraightensTheModel) {
  SignalExt::Fire(Hub::GameStarted);
  HoldJoystick({1.f, 0.f});
  Step(2);
  ASSERT_NEAR(ModelTurn(*body), 2.5f, 1e-4f);

  Input::InjectPointerUp(kFingerDown);
  Step(3);

  EXPECT_FALSE(controller->MoveSide());
  EXPECT_EQ(ModelTurn(*body), 0.f);
}

// A run ends by a win or by a failure (a debug option's); a controller still steering after
// a failure once pushed a body of the next lobby into a row, which completed that level.
TEST_F(PlayerControllerTest, AfterTheRunEndsNothingRunsUntilTheNextGameStarted) {
  for (Signal<>* end : {&Hub::LevelComplete, &Hub::LevelFailed}) {
    SCOPED_TRACE(end == &Hub::LevelComplete ? "LevelComplete" : "LevelFailed");
    SignalExt::Fire(Hub::GameStarted);
    Step(5);
    SignalExt::Fire(*end);
    // A marker angle. A running per-frame callback with no finger down would set the turn back to
    // 0, as the restart below expects, so 7 surviving means it has stopped.
    body->CurrentModelTransform()->SetLocalEulerAngles({0.f, 7.f, 0.f});

    const Travel stopped = Run(*body, 0.5f);

    EXPECT_NEAR(glm::length(stopped.offset), 0.f, 1e-5f);
    EXPECT_NEAR(ModelTurn(*body), 7.f, 1e-4f) << "the per-frame callback ran";

    SignalExt::Fire(Hub::GameStarted);
    Step(1);
    const Travel again = Run(*body, 0.5f);
    EXPECT_NEAR(again.offset.z, 10.f * kStep * again.steps, 1e-3f);
    EXPECT_EQ(ModelTurn(*body), 0.f);
    // Ends the restarted run, so the next round's GameStarted begins from a stopped controller.
    SignalExt::Fire(Hub::LevelComplete);
  }
}

TEST_F(PlayerControllerTest, SteersTheLatestStrongestBody) {
  PlayerBody& stronger = PlaceBody(1.f, {3.f, 0.f, 0.f});
  Step(1);  // a lobby frame: the physics world takes the placement
  SignalExt::Fire(Hub::GameStarted);
  Step(1);
  // Taken once the run is under way, so the later comparison shows that the earlier body stays put
  // while the new strongest one moves.
  const glm::vec3 first = body->transform().Position();

  const Travel travel = Run(stronger, 0.5f);

  EXPECT_NEAR(travel.offset.z, 10.f * kStep * travel.steps, 1e-3f);
  EXPECT_EQ(stronger.transform().Position().x, 3.f);
  EXPECT_EQ(body->transform().Position(), first);
  EXPECT_EQ(controller->SteeredBody(), &stronger);
  EXPECT_EQ(runCamera->Follow(), &stronger.transform());
}

TEST_F(PlayerControllerTest, ADisabledControllerStopsSteering) {
  SignalExt::Fire(Hub::GameStarted);
  Step(2);

  controller->SetEnabled(false);

  const Travel travel = Run(*body, 0.5f);
  EXPECT_NEAR(glm::length(travel.offset), 0.f, 1e-5f);
}

TEST_F(PlayerControllerTest, DestroyedMidRunItLeavesTheUpdateListsFirst) {
  SignalExt::Fire(Hub::GameStarted);
  Step(2);

  engine::Scene::Current().Destroy(controller->sceneObject());
  Step(3);

  EXPECT_FALSE(LogLines().Contains("destroyed while still registered"));
}

TEST_F(PlayerControllerTest, WithNoStrongestAnnouncedTheRunStartsUnsteered) {
  // The cast gives the null the payload's pointer type. Null withdraws the body that SetUp
  // announced, and the run must then start with nothing to move or follow.
  SignalExt::Fire(Hub::UpdateStrongest, static_cast<PlayerBody*>(nullptr));
  SignalExt::Fire(Hub::GameStarted);

  const Travel travel = Run(*body, 0.5f);

  EXPECT_NEAR(glm::length(travel.offset), 0.f, 1e-5f);
  EXPECT_EQ(runCamera->Follow(), nullptr);
}

TEST_F(PlayerControllerTest, TheRunCameraIsLiveFromGameStartedToTheLobbyTransition) {
  // No frame is stepped in this case: the priority and the live camera have to change within the
  // signal itself.
  EXPECT_EQ(engine::VirtualCamera::Live(), lobbyCamera);

  SignalExt::Fire(Hub::GameStarted);
  EXPECT_EQ(runCamera->Priority(), CameraPriorityChange::kRunPriority);
  EXPECT_EQ(engine::VirtualCamera::Live(), runCamera);

  SignalExt::Fire(Hub::RequestLobbyTransition);
  EXPECT_EQ(runCamera->Priority(), CameraPriorityChange::kLobbyPriority);
  EXPECT_EQ(engine::VirtualCamera::Live(), lobbyCamera);
}

// The scene's steering components take their references when created and check each once,
// when they wake, naming the one that is missing.
TEST_F(PlayerControllerTest, AComponentCreatedWithoutAReferenceIsRefusedByItsName) {
  struct Case {
    std::string named;
    std::function<void(engine::SceneObject&)> create;
  };
  // Each wiring leaves out the reference it is expected to be named for. The two PlayerController
  // entries supply the other one, so the message cannot come from the wrong check.
  const Case cases[] = {
      {"_virtualCamera",
       [this](engine::SceneObject& o) {
         o.AddComponent<PlayerController>(PlayerController::Wiring{.joystick = joystick});
       }},
      {"_joystick",
       [this](engine::SceneObject& o) {
         o.AddComponent<PlayerController>(PlayerController::Wiring{.virtualCamera = runCamera});
       }},
      {"gameCamera",
       [](engine::SceneObject& o) {
         o.AddComponent<CameraPriorityChange>(CameraPriorityChange::Wiring{});
       }},
      {"gameCamera",
       [](engine::SceneObject& o) { o.AddComponent<MergeLogic>(MergeLogic::Wiring{}); }},
      {"playerBody",
       [](engine::SceneObject& o) { o.AddComponent<PlayerContainer>(PlayerContainer::Wiring{}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    engine::SceneObject& object = engine::Scene::Current().CreateObject("Unwired");
    // Inactive while the component is added, so waking, and with it the check, happens at
    // SetActive(true) inside the try.
    object.SetActive(false);
    object.AddComponent<engine::DestroyNotifier>();
    c.create(object);
    try {
      object.SetActive(true);
      // Records the failure and carries on, so the object is still destroyed and the other cases
      // still run.
      ADD_FAILURE() << "woke without " << c.named;
    } catch (const std::logic_error& error) {
      EXPECT_THAT(error.what(), ::testing::HasSubstr("(Unwired) " + c.named + " is not set"));
    }
    engine::Scene::Current().Destroy(object);
  }
}

}  // namespace
