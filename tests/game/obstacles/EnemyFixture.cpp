/*
 * Sets up and clears the scene the enemy cases run in: model templates, a pooler for the models,
 * and enemies wired to those templates. The templates have to outlive the scene, which holds
 * models made from them.
 */
#include "tests/game/obstacles/EnemyFixture.h"

#include <cstddef>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Scene.h"
#include "framework/pooling/GenericPooler.h"
#include "game/obstacles/Enemy.h"

void EnemyFixture::SetUp() {
  HostedTest::SetUp();
  _library = std::make_unique<TemplateLibrary>(testsupport::TinyContent(1, enemytest::kLevels));
  engine::Scene::Current().CreateObject("Pools").AddComponent<GenericPooler>();
  Step(1);
}

void EnemyFixture::TearDown() {
  host.reset();  // the models made from the templates go first
  _library.reset();
  HostedTest::TearDown();
}

Enemy& EnemyFixture::MakeEnemy(int level, glm::vec3 position) {
  engine::SceneObject& object = engine::Scene::Current().CreateObject("Enemy");
  object.transform().SetPositionAndRotation(
      position, glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 1.f, 0.f)));
  return object.AddComponent<Enemy>(
      Enemy::Wiring{.Level = level, .enemiesByLevel = _library->EnemyModels()});
}

// A negative level becomes a huge index, so at() throws for it just as for one past the last.
const engine::Template& EnemyFixture::Model(int level) const {
  return *_library->EnemyModels().at(static_cast<std::size_t>(level));
}
