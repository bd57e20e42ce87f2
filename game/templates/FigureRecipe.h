#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/LookDef.h"

namespace engine {
class Material;
class SceneObject;
}  // namespace engine

// Builds one model's figure: a pivot object per part, named after the part and placed from
// its parent part's pivot (the animation moves these), and under each a "Mesh" object that
// shows the part's mesh at its size, painted in the look's main or accent colour. The two
// materials are made once, with the recipe, and shared by every copy.
class FigureRecipe {
 public:
  // `name` names the materials ("<name>", "<name> Accent").
  FigureRecipe(LookDef look, const std::string& name);

  // Builds the parts under `model`; returns the pivot objects in the look's part order.
  std::vector<engine::SceneObject*> Build(engine::SceneObject& model) const;

  // The part of that name among those Build returned; the content check makes sure that every
  // name looked up (a parent, a bone's part) is there.
  static engine::SceneObject& Part(const std::vector<engine::SceneObject*>& parts,
                                   std::string_view name);

  const LookDef& Look() const { return _look; }
  const std::shared_ptr<engine::Material>& MainMaterial() const { return _main; }
  const std::shared_ptr<engine::Material>& AccentMaterial() const { return _accent; }

 private:
  LookDef _look;
  std::shared_ptr<engine::Material> _main;
  std::shared_ptr<engine::Material> _accent;
};
