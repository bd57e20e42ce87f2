/*
 * Brings up and takes down the headless game that the player tests run in. SetUp makes a fresh
 * data folder; StartGame, which the case calls itself, then builds the host on it, installs the
 * profile and update systems, and composes the scene with the pooler first. Templates and
 * libraries are owned by the fixture, and TearDown lets the host go before the libraries its
 * bodies came from.
 */
#include "tests/game/player/PlayerFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/DestroyNotifier.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/pooling/GenericPooler.h"
#include "framework/pooling/PoolingExt.h"
#include "framework/update/InstallUpdateSystems.h"
#include "game/obstacles/Enemy.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"

void PlayerFixture::SetUp() {
  CleanStartTest::SetUp();
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "-" + test->name();
  // Parameterized tests have slashes in their names, such as Table/SteeringTest; a slash left in
  // would nest folders.
  for (char& c : name)
    if (c == '/') c = '-';
  // The process id and the test name keep runs side by side out of each other's folder. A leftover
  // under the same name is removed before use.
  _dataDir = std::filesystem::temp_directory_path() /
             ("knockline-player-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(_dataDir);
  std::filesystem::create_directories(_dataDir);
}

void PlayerFixture::TearDown() {
  // The recorders go first, so signals fired while the scene is torn down no longer reach
  // `events`.
  _subscriptions.clear();
  _host.reset();  // tears the scene down: nothing may still be registered for updates
  _libraries.clear();  // after the bodies made from them
  // Checked after the host is gone, so complaints logged during its teardown count too.
  EXPECT_FALSE(LogLines().Contains("destroyed while still registered"));
  std::filesystem::remove_all(_dataDir);
  CleanStartTest::TearDown();
}

void PlayerFixture::StartGame(const std::function<void(engine::Scene&)>& compose) {
  _host = std::make_unique<engine::HeadlessHost>(
      engine::HostOptions{.frameSeconds = _frameSeconds, .dataDir = _dataDir});
  InstallPlayerProfile();
  InstallUpdateSystems();
  _host->Start([&](engine::Scene& scene) {
    scene.CreateObject("Pools").AddComponent<GenericPooler>();
    if (compose) compose(scene);
  });
}

const engine::Template& PlayerFixture::BareBodyTemplate(int models) {
  // Captures `models` by value, because the template can run the recipe after this call has
  // returned.
  auto recipe = [models](engine::SceneObject& root) {
    root.AddComponent<engine::DestroyNotifier>();
    auto& rb = root.AddComponent<engine::Rigidbody>(
        engine::RigidbodySettings{.mass = 1.f,
                                  .useGravity = false,
                                  .isKinematic = true,
                                  .constraints = engine::RigidbodyConstraints::FreezeRotation});
    auto& collider = root.AddComponent<engine::BoxCollider>();
    std::vector<engine::SceneObject*> looks;
    for (int i = 0; i < models; ++i) {
      engine::SceneObject& model = root.scene().CreateObject("Model " + std::to_string(i), &root);
      model.AddComponent<engine::BoxCollider>(engine::BoxColliderSettings{.size = glm::vec3(0.5f)});
      looks.push_back(&model);
    }
    root.AddComponent<PlayerBody>(PlayerBody::Wiring{
        .playerModels = std::move(looks), .bodyCollider = &collider, .bodyRB = &rb});
  };
  _templates.push_back(
      std::make_unique<engine::Template>("Body" + std::to_string(_templates.size()), recipe));
  // The vector holds pointers, so this reference stays good when a later template makes it grow.
  return *_templates.back();
}

const engine::Template& PlayerFixture::GameBody(const GameContent& content) {
  _libraries.push_back(std::make_unique<TemplateLibrary>(content));
  return _libraries.back()->Body();
}

PlayerBody& PlayerFixture::TakeBody(const engine::Template& source) {
  return PoolingExt::Pool<PlayerBody>(source);
}

std::vector<Enemy*> PlayerFixture::Enemies(const std::vector<int>& levels) {
  std::vector<Enemy*> enemies;
  for (int level : levels) {
    enemies.push_back(&engine::Scene::Current()
                           .CreateObject("Enemy " + std::to_string(enemies.size()))
                           .AddComponent<Enemy>(Enemy::Wiring{.Level = level}));
  }
  return enemies;
}
