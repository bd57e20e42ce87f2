#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace engine {
class Material;
class SceneObject;
}  // namespace engine

// The plain objects stage parts are made of. Positions are local to `parent`.

// An empty object at `at`.
engine::SceneObject& AddPlaced(engine::SceneObject& parent, std::string name, glm::vec3 at);

// A drawn box centred at `center`, `size` big: the object is scaled to the box, so a collider
// added to it keeps unit size too.
engine::SceneObject& AddMeshBlock(engine::SceneObject& parent, std::string name, glm::vec3 center,
                                  glm::vec3 size, const std::shared_ptr<engine::Material>& material);
