#include "tests/game/obstacles/EnemyFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "framework/pooling/GenericPooler.h"
#include "game/obstacles/Enemy.h"
#include "game/obstacles/EnemyAnimator.h"

namespace {

std::shared_ptr<const engine::AnimatorController> EnemyController() {
  using engine::AnimatorConditionMode;
  using engine::AnimatorParameterType;
  const auto turn = [](const std::string& trigger) {
    return engine::AnimatorTransitionDesc{
        .from = "Idle", .to = trigger, .conditions = {{.parameter = trigger}}};
  };
  engine::AnimatorControllerDesc desc{
      .name = "Enemy",
      .parameters = {{.name = "turnLeft", .type = AnimatorParameterType::Trigger},
                     {.name = "turnRight", .type = AnimatorParameterType::Trigger}},
      .layers = {{.states = {{.name = "Idle", .length = enemytest::kIdleLength},
                             {.name = "turnLeft", .loop = false},
                             {.name = "turnRight", .loop = false}},
                  .transitions = {turn("turnLeft"), turn("turnRight")}}}};
  return std::make_shared<engine::AnimatorController>(desc);
}

void BuildModel(engine::SceneObject& root) {
  root.AddComponent<engine::DestroyNotifier>();
  auto& animator = root.AddComponent<engine::Animator>(EnemyController());
  std::vector<engine::Rigidbody*> bones;
  for (int i = 0; i < enemytest::kBones; ++i) {
    engine::SceneObject& bone = root.scene().CreateObject("Bone " + std::to_string(i), &root);
    bone.transform().SetLocalPosition({0.f, 2.f * static_cast<float>(i), 0.f});
    bone.AddComponent<engine::SphereCollider>();
    bones.push_back(&bone.AddComponent<engine::Rigidbody>(
        engine::RigidbodySettings{.mass = 1.f, .useGravity = false, .isKinematic = true}));
  }
  root.AddComponent<EnemyAnimator>(
      EnemyAnimator::Wiring{.animator = &animator, .bones = std::move(bones)});
}

}  // namespace

void EnemyFixture::SetUp() {
  HostedTest::SetUp();
  for (int level = 0; level < enemytest::kLevels; ++level)
    models.push_back(
        std::make_unique<engine::Template>("Enemy model " + std::to_string(level), &BuildModel));
  engine::Scene::Current().CreateObject("Pools").AddComponent<GenericPooler>();
  Step(1);
}

void EnemyFixture::TearDown() {
  host.reset();  // the models made from the templates go first
  models.clear();
  HostedTest::TearDown();
}

Enemy& EnemyFixture::MakeEnemy(int level, glm::vec3 position) {
  engine::SceneObject& object = engine::Scene::Current().CreateObject("Enemy");
  object.transform().SetPositionAndRotation(
      position, glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 1.f, 0.f)));
  Enemy::Wiring wiring{.Level = level};
  for (const auto& model : models) wiring.enemiesByLevel.push_back(model.get());
  return object.AddComponent<Enemy>(std::move(wiring));
}
