#include "tests/game/player/LobbyFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "engine/effects/FloatingText.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/levels/Level.h"
#include "game/player/FeverModeVFX.h"
#include "game/player/FeverTrail.h"
#include "game/player/LevelUpVFX.h"
#include "game/player/MergeFeedback.h"
#include "game/player/MergeLogic.h"
#include "game/player/Mergeable.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerBody.h"
#include "game/player/PlayerContainer.h"
#include "game/player/RunFeedback.h"
#include "game/profile/PlayerProfile.h"

namespace {

using engine::Input;

constexpr int kPlaces = 4;
constexpr float kPlaceSpacing = 1.f;  // world units between places; models are 0.5 wide
constexpr float kPlaceHeight = 0.6f;  // the body's own collider (1 high) clears the ground

std::shared_ptr<const engine::AnimatorController> BodyController() {
  engine::AnimatorControllerDesc desc{
      .name = "Body",
      .parameters = {{.name = "speed", .type = engine::AnimatorParameterType::Float},
                     {.name = "fallen", .type = engine::AnimatorParameterType::Trigger}},
      .layers = {
          {.states = {{.name = "Idle", .length = lobbytest::kIdleLength},
                      {.name = "Fallen", .loop = false}},
           .transitions = {
               {.to = "Fallen", .conditions = {{.parameter = "fallen"}}, .duration = 0.f}}}}};
  return std::make_shared<engine::AnimatorController>(desc);
}

engine::ParticleSystem& Effect(engine::SceneObject& root, const char* name,
                               const engine::ParticleSystemDesc& desc) {
  return root.scene().CreateObject(name, &root).AddComponent<engine::ParticleSystem>(desc);
}

template <class T>
T& Found(T* component) {
  EXPECT_NE(component, nullptr);
  return *component;
}

// Each model's figure (one part), merge burst and "MAX" tag, the popup and the banner, and
// the two components that make them answer.
void DressFeedback(engine::SceneObject& root, PlayerBody& body) {
  MergeFeedback::Wiring merge{.playerBody = &body, .mergeable = root.GetComponent<Mergeable>()};
  for (engine::SceneObject* model : body.PlayerModels()) {
    engine::SceneObject& figure = root.scene().CreateObject("Figure", model);
    figure.AddComponent<engine::MeshRenderer>();
    merge.figures.push_back(&figure.transform());
    merge.bursts.push_back(&Effect(
        *model, "Merge burst",
        {.duration = 0.5f, .rateOverTime = 0.f, .bursts = {{.time = 0.f, .count = 4}}, .seed = 1}));
    merge.maxTags.push_back(
        &root.scene().CreateObject("Max tag", model).AddComponent<engine::TextLabel>());
  }
  const auto text = [&](const char* name) -> engine::FloatingText& {
    engine::SceneObject& object = root.scene().CreateObject(name, &root);
    object.AddComponent<engine::TextLabel>();
    return object.AddComponent<engine::FloatingText>(engine::FloatingTextDesc{.seconds = 1.f});
  };
  engine::FloatingText& popup = text("Popup");
  merge.popup = &popup;
  root.AddComponent<MergeFeedback>(std::move(merge));
  root.AddComponent<RunFeedback>(
      RunFeedback::Wiring{.playerBody = &body, .popup = &popup, .banner = &text("Banner")});
}

}  // namespace

void LobbyFixture::StartLobby(const LobbyOptions& options) {
  _controller = BodyController();
  const auto dress = [this, options](engine::SceneObject& root, PlayerBody& body) {
    for (std::size_t i = 0; i < body.PlayerModels().size(); ++i) {
      engine::SceneObject& model = *body.PlayerModels()[i];
      model.SetLayer(lobbytest::kPickLayer);
      model.AddComponent<engine::DestroyNotifier>();
      auto& look = model.AddComponent<PlayerAnimator>();
      look.animator = &model.AddComponent<engine::Animator>(_controller);
      look.playerBody = &body;
      look.bodyCollider = model.GetComponent<engine::BoxCollider>();
      if (options.modelsWaitForFirstShow && i > 0) model.SetActive(false);
    }
    root.AddComponent<Mergeable>(Mergeable::Wiring{});
    root.AddComponent<LevelUpVFX>(
        LevelUpVFX::Wiring{.playerBody = &body,
                           .levelUpVFX = &Effect(root, "Level-up flash",
                                                 {.duration = 0.5f,
                                                  .startLifetime = {0.3f, 0.3f},
                                                  .rateOverTime = 0.f,
                                                  .bursts = {{.time = 0.f, .count = 5}}})});
    auto& trail = root.AddComponent<engine::TrailRenderer>();
    trail.SetEnabled(false);  // shown only in fever
    root.AddComponent<FeverTrail>(FeverTrail::Wiring{.trail = &trail, .playerBody = &body});
    root.AddComponent<FeverModeVFX>(FeverModeVFX::Wiring{
        .playerBody = &body,
        .ActivationVFX = &Effect(root, "Fever burst", {.duration = lobbytest::kFeverBurstSeconds}),
        .TrailVFX = &Effect(root, "Fever stream", {.looping = true}),
        .glow = lobbytest::kFeverGlow});
    DressFeedback(root, body);
  };
  const engine::Template& bodies = BodyTemplate(10, dress);

  StartGame([&](engine::Scene& scene) {
    engine::SceneObject& eye = scene.CreateObject("Lobby camera");
    eye.transform().SetPositionAndRotation(
        {0.f, 6.f, -8.f}, glm::angleAxis(glm::radians(35.f), glm::vec3(1.f, 0.f, 0.f)));
    camera = &eye.AddComponent<engine::Camera>();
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
      place.transform().SetPosition(
          {(static_cast<float>(i) - 1.5f) * kPlaceSpacing, kPlaceHeight, 0.f});
      places.push_back(&place);
      container->placesForBodies.push_back(&place);
    }

    engine::SceneObject& merge = scene.CreateObject("Merging");
    merge.AddComponent<engine::DestroyNotifier>();
    merging = &merge.AddComponent<MergeLogic>(MergeLogic::Wiring{
        .gameCamera = camera, .layerMask = engine::LayerMask::FromLayer(lobbytest::kPickLayer)});

    engine::SceneObject& stage = scene.CreateObject("Stage");
    stage.AddComponent<engine::DestroyNotifier>();
    stage.AddComponent<Level>(Level::Wiring{});
  });
  Keep(Hub::UpdateStrongest.Subscribe([this](PlayerBody* body) { announced.push_back(body); }));
  Step(1);
}

std::vector<PlayerBody*> LobbyFixture::OpenLobby(const std::vector<int>& levels) {
  PlayerProfile::SetBodies(levels);
  SignalExt::Fire(Hub::LevelGenerationCompleted, LevelMetaData{});
  Step(3);  // Start calls, and a physics step that sees the placed bodies
  return container->SpawnedBodies();
}

glm::vec2 LobbyFixture::ScreenPoint(glm::vec3 world) const {
  return glm::vec2(camera->WorldToScreenPoint(world));
}

glm::vec2 LobbyFixture::ScreenPoint(const PlayerBody& body) const {
  return ScreenPoint(body.CurrentModelTransform()->Position());
}

glm::vec3 LobbyFixture::PlacePosition(int place) const {
  return places[static_cast<std::size_t>(place)]->transform().Position();
}

void LobbyFixture::Press(glm::vec2 at) {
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
