/*
 * Builds the scene that the obstacle tests run in and takes it down again. The Make functions
 * share one pattern: Prepare gives an inactive object, components are added with their wiring, and
 * activation then creates them. PlaceBody draws bodies from the template's pool and remembers them
 * in _placed, which StartRun walks to set them moving. The templates have to outlive the host,
 * because the bodies come from them.
 */
#include "tests/game/obstacles/ObstacleFixture.h"

#include <type_traits>

#include "engine/core/Application.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/pooling/PoolingExt.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "framework/update/InstallUpdateSystems.h"
#include "game/obstacles/BreakJointVFX.h"
#include "game/obstacles/Joint.h"
#include "game/obstacles/PowerGate.h"
#include "game/obstacles/Row.h"
#include "game/obstacles/SpeedGate.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"
#include "game/templates/GateRecipe.h"
#include "tests/support/game/TinyContent.h"

namespace {

// Across the track (X) and high enough for any body; thin along it.
constexpr glm::vec3 kVolume{2.5f, 2.f, 0.5f};

}  // namespace

void ObstacleFixture::BeforeStart() {
  // The path is set first, so that the profile installed next works in the case's own folder.
  engine::Application::SetPersistentDataPath(_dataDir.Path());
  InstallPlayerProfile();
  InstallUpdateSystems();
}

void ObstacleFixture::SetUp() {
  EnemyFixture::SetUp();
  _templates =
      std::make_unique<TemplateLibrary>(testsupport::TinyContent(obstacletest::kBodyModels));
}

void ObstacleFixture::TearDown() {
  // Trigger listeners' failures are only logged: a case must not pass over one.
  EXPECT_EQ(LogLines().Count(engine::LogLevel::Error), 0u);
  // Subscriptions and raw body pointers are dropped while the host and its objects still exist, so
  // neither is left referring to something destroyed.
  _subscriptions.clear();
  _placed.clear();
  host.reset();  // the bodies made from the template go first
  _templates.reset();
  EnemyFixture::TearDown();
}

PlayerBody& ObstacleFixture::PlaceBody(int level, glm::vec3 position) {
  PlayerBody& body = PoolingExt::Pool<PlayerBody>(_templates->Body());
  body.BodyRb()->SetPosition(position);
  body.SetModelLevel(level);
  // These signals go to every body, not just the new one. A test therefore changes tuning before
  // this call, and speed steps fired earlier on another body are lost.
  SignalExt::Fire(Hub::UpdateMaxLevel, tuning.maxLevel);
  SignalExt::Fire(Hub::UpdateMaxSpeed, tuning.maxSpeed);
  SignalExt::Fire(Hub::UpdateSpeedStep, tuning.speedStep);
  SignalExt::Fire(Hub::UpdateStartSpeed, tuning.startSpeed);
  SignalExt::Fire(Hub::UpdateFeverDuration, tuning.feverDuration);
  _placed.push_back(&body);
  return body;
}

void ObstacleFixture::StartRun() {
  SignalExt::Fire(Hub::GameStarted);
  // Reaches only bodies placed before this call; one placed later stands still until StartRun is
  // called again.
  for (PlayerBody* body : _placed) body->BodyRb()->SetVelocity({0.f, 0.f, obstacletest::kRunSpeed});
}

engine::SceneObject& ObstacleFixture::Prepare(const std::string& name) {
  engine::SceneObject& object = engine::Scene::Current().CreateObject(name);
  // Switched off before any component is added, so that wiring mistakes surface at the caller's
  // SetActive(true), the call that the refusal tests expect to throw.
  object.SetActive(false);
  object.AddComponent<engine::DestroyNotifier>();
  return object;
}

template <class T>
T& ObstacleFixture::MakeGate(glm::vec3 position) {
  engine::SceneObject& gates = Prepare("Gates");
  // The parent carries only the height, while x and z travel in the definition; setting them in
  // both places would add them twice.
  gates.transform().SetPosition({0.f, position.y, 0.f});
  // Any T other than PowerGate becomes a speed gate, so a third kind needs a branch here as well
  // as an instantiation below.
  const GateDef def{.kind = std::is_same_v<T, PowerGate> ? GateKind::Power : GateKind::Speed,
                    .x = position.x,
                    .z = position.z,
                    .size = kVolume};
  GateRecipe(ObstaclesDef{}).Build(gates, def, 0, *gates.GetComponent<engine::DestroyNotifier>());
  gates.SetActive(true);
  // The gate is looked up on the first child, where the recipe puts it, not on the parent made
  // here.
  return *gates.Child(0).GetComponent<T>();
}
// The template's definition is visible in this source file only, so the tests link just for the
// gate types instantiated here.
template PowerGate& ObstacleFixture::MakeGate<PowerGate>(glm::vec3);
template SpeedGate& ObstacleFixture::MakeGate<SpeedGate>(glm::vec3);

Joint& ObstacleFixture::MakeJoint(std::vector<Enemy*> enemies, glm::vec3 position, float width) {
  engine::SceneObject& object = Prepare("Joint");
  object.transform().SetPosition(position);
  // A trigger on the joint's own object, because Joint refuses any other volume.
  auto& volume = object.AddComponent<engine::BoxCollider>(
      engine::BoxColliderSettings{.size = {width, kVolume.y, kVolume.z}, .isTrigger = true});
  auto& joint = object.AddComponent<Joint>(
      Joint::Wiring{.thisJointCollider = &volume, .enemiesInJoint = std::move(enemies)});
  object.SetActive(true);
  return joint;
}

Row& ObstacleFixture::MakeRow(std::vector<Joint*> joints, std::vector<Enemy*> enemies) {
  engine::SceneObject& object = Prepare("Row");
  auto& row = object.AddComponent<Row>(
      Row::Wiring{.jointsInRow = std::move(joints), .enemiesInRow = std::move(enemies)});
  object.SetActive(true);
  return row;
}

BreakJointVFX& ObstacleFixture::MakeBreakEffect(Joint& joint) {
  engine::SceneObject& object = Prepare("Break effect");
  engine::ParticleSystem& flash = Prepare("Break flash").AddComponent<engine::ParticleSystem>();
  // The flash is active before the effect that refers to it is created by the activation below.
  flash.sceneObject().SetActive(true);
  auto& effect = object.AddComponent<BreakJointVFX>(
      BreakJointVFX::Wiring{.thisParticleSystem = &object.AddComponent<engine::ParticleSystem>(),
                            .flash = &flash,
                            .joint = &joint});
  object.SetActive(true);
  return effect;
}

engine::SceneObject& ObstacleFixture::SendLooseBox(glm::vec3 position) {
  engine::SceneObject& object = engine::Scene::Current().CreateObject("Loose box");
  object.transform().SetPosition(position);
  object.AddComponent<engine::BoxCollider>(engine::BoxColliderSettings{.size = glm::vec3(0.5f)});
  // Has its velocity from the start and is not in _placed, so StartRun does not touch it.
  object.AddComponent<engine::Rigidbody>(engine::RigidbodySettings{.useGravity = false})
      .SetVelocity({0.f, 0.f, obstacletest::kRunSpeed});
  return object;
}
