/*
 * Creates the child objects that the recipes build on; a mesh block is a placed object with a
 * scale and a box renderer added.
 */
#include "game/templates/PlacedObjects.h"

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

engine::SceneObject& AddPlaced(engine::SceneObject& parent, std::string name, glm::vec3 at) {
  engine::SceneObject& object = parent.scene().CreateObject(std::move(name), &parent);
  object.transform().SetLocalPosition(at);
  return object;
}

engine::SceneObject& AddMeshBlock(engine::SceneObject& parent, std::string name, glm::vec3 center,
                                  glm::vec3 size,
                                  const std::shared_ptr<engine::Material>& material) {
  engine::SceneObject& block = AddPlaced(parent, std::move(name), center);
  // The size goes into the object's scale, so children added under the block would be stretched by
  // it too.
  block.transform().SetLocalScale(size);
  block.AddComponent<engine::MeshRenderer>(
      engine::MeshRendererDesc{.mesh = engine::PrimitiveMesh::Box, .materials = {material}});
  return block;
}
