#include "tests/support/game/TinyContent.h"

namespace testsupport {

GameContent TinyContent(int models) {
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
  content.catalogue.levels = {{.name = "Only"}};
  return content;
}

}  // namespace testsupport
