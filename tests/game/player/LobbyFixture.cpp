/*
 * Builds a small lobby in code and gives tests the means to play it: pointer gestures, screen
 * positions and access to a body's parts. StartLobby makes the camera, ground, squad spawner,
 * places and merge logic, and must run first, since the other helpers use the pointers it fills.
 * OpenLobby then saves the levels, announces the finished stage and returns the spawned bodies.
 * Gestures go in through the engine's input and take whole frames, so their effects are in place
 * when the call returns.
 */
#include "tests/game/player/LobbyFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/levels/Level.h"
#include "game/player/FeverModeVFX.h"
#include "game/player/FeverTrail.h"
#include "game/player/LevelUpVFX.h"
#include "game/player/MergeLogic.h"
#include "game/player/Mergeable.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerBody.h"
#include "game/player/PlayerContainer.h"
#include "game/profile/PlayerProfile.h"
#include "game/templates/GameLayers.h"
#include "tests/support/game/TinyContent.h"

namespace {

using engine::Input;

constexpr int kPlaces = 4;
constexpr float kPlaceSpacing = 1.f;  // world units between places; models are 0.5 wide
constexpr float kPlaceHeight = 0.6f;  // world units; the models (0.5 high) clear the ground

// The tiny squad with what the lobby's cases watch: an idle state of kIdleLength and a
// "Fallen" state the trigger leads to; a level-up burst of five, a fever burst that outlasts
// the fever and a glow; a figure of one part, which merges pop and fever lights.
GameContent LobbyContent() {
  GameContent content = testsupport::TinyContent(10);
  SquadDef& squad = content.squad;
  // Replaces whatever layers the tiny content came with. The zero duration makes the change to
  // "Fallen" immediate, with no blend to wait for.
  squad.animator.layers = {
      {.states = {{.name = "Idle", .length = lobbytest::kIdleLength},
                  {.name = "Fallen", .loop = false}},
       .transitions = {
           {.to = "Fallen", .conditions = {{.parameter = "fallen"}}, .duration = 0.f}}}};
  // Assigns the whole effect, so fields not named here fall back to their defaults; the fever
  // burst below keeps its other settings and changes its lifetime alone.
  squad.effects.levelUp = {.count = 5, .lifetime = 0.3f};
  squad.effects.feverBurst.lifetime = lobbytest::kFeverBurstSeconds;
  squad.effects.feverGlow = lobbytest::kFeverGlow;
  for (BodyModelDef& model : squad.models) model.look.parts = {{.name = "Figure"}};
  return content;
}

template <class T>
T& Found(T* component) {
  EXPECT_NE(component, nullptr);
  return *component;
}

}  // namespace

void LobbyFixture::StartLobby(const LobbyOptions& options) {
  const engine::Template& bodies = GameBody(LobbyContent());

  StartGame([&](engine::Scene& scene) {
    engine::SceneObject& eye = scene.CreateObject("Lobby camera");
    // From 6 up and 8 back, a 35 degree pitch meets the ground about 8.6 ahead, near z 0.6, which
    // keeps the row at z 0 close to the middle of the view.
    eye.transform().SetPositionAndRotation(
        {0.f, 6.f, -8.f}, glm::angleAxis(glm::radians(35.f), glm::vec3(1.f, 0.f, 0.f)));
    camera = &eye.AddComponent<engine::Camera>();
    // One unit thick and centred half a unit down, so its top lies at y 0.
    scene.CreateObject("Ground").AddComponent<engine::BoxCollider>(
        engine::BoxColliderSettings{.size = {10.f, 1.f, 10.f}, .center = {0.f, -0.5f, 0.f}});

    engine::SceneObject& squad = scene.CreateObject("Squad");
    squad.AddComponent<engine::DestroyNotifier>();
    container = &squad.AddComponent<PlayerContainer>(
        PlayerContainer::Wiring{.playerBody = &bodies,
                                .tuning = {.speedStep = options.speedStep,
                                           .maxSpeed = options.maxSpeed,
                                           .maxLevel = options.maxLevel}});
    for (int i = 0; i < kPlaces; ++i) {
      engine::SceneObject& place = scene.CreateObject("Place " + std::to_string(i));
      // Centres the row on x 0: the four places stand at -1.5, -0.5, 0.5 and 1.5.
      place.transform().SetPosition(
          {(static_cast<float>(i) - 1.5f) * kPlaceSpacing, kPlaceHeight, 0.f});
      places.push_back(&place);
    }
    container->SetPlacesForBodies(places);

    engine::SceneObject& merge = scene.CreateObject("Merging");
    merge.AddComponent<engine::DestroyNotifier>();
    // Needs the camera made above. It is handed no level limit here, while the spawner gets
    // maxLevel in its tuning.
    merging = &merge.AddComponent<MergeLogic>(
        MergeLogic::Wiring{.gameCamera = camera, .layerMask = GameLayers::PickMask()});

    engine::SceneObject& stage = scene.CreateObject("Stage");
    stage.AddComponent<engine::DestroyNotifier>();
    stage.AddComponent<Level>(Level::Wiring{});
  });
  // Subscribed before any test opens the lobby, so the list starts with the first body announced
  // for the levels it saves.
  Keep(Hub::UpdateStrongest.Subscribe([this](PlayerBody* body) { announced.push_back(body); }));
  Step(1);
}

std::vector<PlayerBody*> LobbyFixture::OpenLobby(const std::vector<int>& levels) {
  // Saved before the signal goes out, because the squad is built from the profile: {3, 2} gives
  // two bodies, the one of level 3 first.
  PlayerProfile::SetBodies(levels);
  SignalExt::Fire(Hub::LevelGenerationCompleted, LevelMetaData{});
  Step(3);  // Start calls, and a physics step that sees the placed bodies
  return container->SpawnedBodies();
}

glm::vec2 LobbyFixture::ScreenPoint(glm::vec3 world) const {
  // Drops the depth and keeps the pixel position that the pointer helpers take.
  return glm::vec2(camera->WorldToScreenPoint(world));
}

glm::vec2 LobbyFixture::ScreenPoint(const PlayerBody& body) const {
  // Aims at the model, not the root, and follows it: ask again once the body has moved or changed
  // level.
  return ScreenPoint(body.CurrentModelTransform()->Position());
}

glm::vec3 LobbyFixture::PlacePosition(int place) const {
  // Reads the place as it stands now, so a test that moves the places gets the new position. Valid
  // for 0 to 3.
  return places[static_cast<std::size_t>(place)]->transform().Position();
}

void LobbyFixture::Press(glm::vec2 at) {
  // The injected event is handled in the frame that follows, hence the step in each of these
  // helpers.
  Input::InjectPointerDown(at);
  Step(1);
}

void LobbyFixture::MoveTo(glm::vec2 at) {
  Input::InjectPointerMove(at);
  Step(1);
}

void LobbyFixture::Release(glm::vec2 at) {
  Input::InjectPointerUp(at);
  Step(1);
}

// Takes six frames in all. The pointer jumps straight to the target, and both points are worked
// out before the press, so neither follows a body that moves meanwhile.
void LobbyFixture::Drag(glm::vec2 from, glm::vec2 to) {
  Press(from);
  MoveTo(to);
  Step(3);
  Release(to);
}

Mergeable& LobbyFixture::MergeOf(const PlayerBody& body) {
  return Found(body.GetComponent<Mergeable>());
}

PlayerAnimator& LobbyFixture::ModelAnimator(const PlayerBody& body, int model) {
  // Reaches models that are not shown as well; ShownModel picks the current one.
  return Found(
      body.PlayerModels()[static_cast<std::size_t>(model)]->GetComponent<PlayerAnimator>());
}

PlayerAnimator& LobbyFixture::ShownModel(const PlayerBody& body) {
  return ModelAnimator(body, body.CurrentModel());
}

engine::ParticleSystem& LobbyFixture::LevelUpEffect(const PlayerBody& body) {
  return *body.GetComponent<LevelUpVFX>()->Effect();
}

engine::ParticleSystem& LobbyFixture::FeverBurst(const PlayerBody& body) {
  return *body.GetComponent<FeverModeVFX>()->Burst();
}

engine::ParticleSystem& LobbyFixture::FeverStream(const PlayerBody& body) {
  return *body.GetComponent<FeverModeVFX>()->Stream();
}

engine::TrailRenderer& LobbyFixture::FeverTrailOf(const PlayerBody& body) {
  return *body.GetComponent<FeverTrail>()->Trail();
}
