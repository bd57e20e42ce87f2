#pragma once

#include <memory>
#include <vector>

#include "game/content/ObstaclesDef.h"
#include "game/content/StageDef.h"
#include "game/templates/GateRecipe.h"
#include "game/templates/RowRecipe.h"

namespace engine {
class DestroyNotifier;
class Material;
class SceneObject;
class Template;
}  // namespace engine

// The recipe of one stage. The root carries the Level and the StagePlaces; under it:
//   "Track"   the ground, its top at y = 0 from z = 0 to the track's length, and a wall along
//             each side, so that no body leaves the track sideways (solid colliders, drawn);
//   "Lobby"   "Place 0", "Place 1", ... on the ground, and the "Lobby Camera" (a virtual
//             camera with the stage's priority, aimed at its look-at point);
//   "Gates"   the gates, in the order the body meets them (see GateRecipe);
//   "Rows"    the enemy rows with their joints, the same (see RowRecipe).
// Every subscription of the stage's components lasts as long as the stage (the root's token).
class StageRecipe {
 public:
  // World units: the walls' thickness and height.
  static constexpr float kWallThickness = 0.5f;
  static constexpr float kWallHeight = 1.f;
  static constexpr float kGroundDepth = 1.f;

  // `enemyModels`: the enemy model templates by level, owned by the template library.
  StageRecipe(StageDef stage, const ObstaclesDef& obstacles,
              std::vector<const engine::Template*> enemyModels);

  void operator()(engine::SceneObject& root) const;

 private:
  void BuildTrack(engine::SceneObject& root) const;
  std::vector<engine::SceneObject*> BuildLobby(engine::SceneObject& root) const;
  void BuildGates(engine::SceneObject& root, engine::DestroyNotifier& token) const;
  void BuildRows(engine::SceneObject& root, engine::DestroyNotifier& token) const;

  StageDef _stage;
  GateRecipe _gates;
  RowRecipe _rows;
  std::shared_ptr<engine::Material> _ground;
  std::shared_ptr<engine::Material> _wall;
};
