/*
 * Turns a look's flat list of parts into a tree of scene objects. Each part becomes a pivot that
 * is given only a position, with a child that takes the mesh, its offset and its scale. Keeping
 * the scale on that child means that parts hung from a pivot are not stretched by their parent's
 * size.
 */
#include "game/templates/FigureRecipe.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

// The extents of each built-in mesh at scale 1 (see PrimitiveMesh). The flat meshes keep
// scale 1 across their thickness.
glm::vec3 UnitExtents(engine::PrimitiveMesh mesh) {
  switch (mesh) {
    case engine::PrimitiveMesh::Capsule:
    case engine::PrimitiveMesh::Cylinder:
      return {1.f, 2.f, 1.f};
    case engine::PrimitiveMesh::Plane:
      return {10.f, 1.f, 10.f};
    case engine::PrimitiveMesh::Box:
    case engine::PrimitiveMesh::Sphere:
    case engine::PrimitiveMesh::Quad:
      break;
  }
  return glm::vec3(1.f);
}

}  // namespace

// _look is declared before the materials and so is filled first; they take their colours from it
// because `look` has already been moved from.
FigureRecipe::FigureRecipe(LookDef look, const std::string& name)
    : _look(std::move(look)),
      _main(std::make_shared<engine::Material>(
          engine::MaterialDesc{.name = name, .color = _look.color})),
      _accent(std::make_shared<engine::Material>(
          engine::MaterialDesc{.name = name + " Accent", .color = _look.accentColor})) {}

std::vector<engine::SceneObject*> FigureRecipe::Build(engine::SceneObject& model) const {
  std::vector<engine::SceneObject*> built;
  built.reserve(_look.parts.size());
  for (const FigurePartDef& part : _look.parts) {
    // Parents come first in the list.
    engine::SceneObject* parent = part.parent.empty() ? &model : &Part(built, part.parent);
    engine::SceneObject& pivot = model.scene().CreateObject(part.name, parent);
    pivot.transform().SetLocalPosition(part.pivot);
    engine::SceneObject& mesh = model.scene().CreateObject("Mesh", &pivot);
    mesh.transform().SetLocalPosition(part.center);
    // Dividing by the mesh's own extents makes `size` the final size: a capsule of size {0.5, 1,
    // 0.5} over {1, 2, 1} gets scale {0.5, 0.5, 0.5}.
    mesh.transform().SetLocalScale(part.size / UnitExtents(part.mesh));
    mesh.AddComponent<engine::MeshRenderer>(
        engine::MeshRendererDesc{.mesh = part.mesh, .materials = {part.accent ? _accent : _main}});
    built.push_back(&pivot);
  }
  return built;
}

// The first match wins, so of two parts with the same name the earlier one is returned.
engine::SceneObject& FigureRecipe::Part(const std::vector<engine::SceneObject*>& parts,
                                        std::string_view name) {
  return **std::find_if(parts.begin(), parts.end(),
                        [&](const engine::SceneObject* part) { return part->Name() == name; });
}
