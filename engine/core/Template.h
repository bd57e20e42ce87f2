#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace engine {

class SceneObject;

// Where and how a template's copy starts: local to its parent, active or not.
struct TemplatePlacement {
  glm::vec3 position{0.f};
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};
  bool active = true;
};

// A named recipe that builds an object tree: copying the template makes a root object, runs
// the recipe on it while it is inactive (so every field is set before any component is
// created), then places and activates it as the template says. Templates live as long as the
// content that made them; their address is their identity (pools key on it).
class Template {
 public:
  using Recipe = std::function<void(SceneObject& root)>;

  using Placement = TemplatePlacement;

  Template(std::string name, Recipe recipe, Placement placement = {})
      : _name(std::move(name)), _recipe(std::move(recipe)), _placement(placement) {}
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  const std::string& Name() const { return _name; }
  const Placement& InitialPlacement() const { return _placement; }
  void Build(SceneObject& root) const { _recipe(root); }

 private:
  std::string _name;
  Recipe _recipe;
  Placement _placement;
};

}  // namespace engine
