/*
 * Builds a small GameContent in memory, without reading content files, for tests that need valid
 * definitions but not the real game's. TinyContent fills in the squad, repeats one enemy model for
 * the enemy levels and names a single catalogue level. What it does not set, the stages among
 * them, keeps its default.
 */
#include "tests/support/game/TinyContent.h"

#include <string>

namespace testsupport {

namespace {

EnemyModelDef TinyEnemyModel() {
  using engine::AnimatorParameterType;
  // The trigger's name is also the target state's name, so a parameter and its state must be
  // spelled alike. Both transitions start from Idle and none leads back.
  const auto turn = [](const std::string& trigger) {
    return engine::AnimatorTransitionDesc{
        .from = "Idle", .to = trigger, .conditions = {{.parameter = trigger}}};
  };
  EnemyModelDef model;
  model.animator = {.name = "Enemy",
                    .parameters = {{.name = "turnLeft", .type = AnimatorParameterType::Trigger},
                                   {.name = "turnRight", .type = AnimatorParameterType::Trigger}},
                    .layers = {{.states = {{.name = "Idle", .length = kTinyEnemyIdleSeconds},
                                           {.name = "turnLeft", .loop = false},
                                           {.name = "turnRight", .loop = false}},
                                .transitions = {turn("turnLeft"), turn("turnRight")}}}};
  for (int i = 0; i < kTinyEnemyBones; ++i) {
    // The look part and the bone share this name, which ties the bone to its part. Pivots rise by
    // 2 a bone: y is 0, 2, 4 and so on.
    const std::string part = "Bone " + std::to_string(i);
    model.look.parts.push_back({.name = part, .pivot = {0.f, 2.f * static_cast<float>(i), 0.f}});
    model.bones.push_back({.part = part,
                           .collider = {.shape = ShapeKind::Sphere},
                           .rigidbody = {.mass = 1.f, .useGravity = false, .isKinematic = true}});
  }
  return model;
}

}  // namespace

// Zero gives an empty list for either count. `enemyLevels` must not be negative: the cast to
// size_t would turn it into a huge count.
GameContent TinyContent(int models, int enemyLevels) {
  GameContent content;
  SquadDef& squad = content.squad;
  for (int i = 0; i < models; ++i)
    squad.models.push_back({.collider = {.shape = ShapeKind::Box, .size = glm::vec3(0.5f)}});
  squad.animator = {
      .name = "Body",
      .parameters = {{.name = "speed", .type = engine::AnimatorParameterType::Float},
                     {.name = "fallen", .type = engine::AnimatorParameterType::Trigger}},
      .layers = {{.states = {{.name = "Idle", .length = 1.5f}}}}};
  squad.rigidbody = {.mass = 1.f,
                     .useGravity = false,
                     .isKinematic = true,
                     .constraints = engine::RigidbodyConstraints::FreezeRotation};
  content.enemyModels.assign(static_cast<std::size_t>(enemyLevels), TinyEnemyModel());
  content.catalogue.levels = {{.name = "Only"}};
  return content;
}

}  // namespace testsupport
