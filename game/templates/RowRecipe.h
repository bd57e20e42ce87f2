#pragma once

#include <cstddef>
#include <vector>

#include "engine/effects/ParticleSystem.h"
#include "game/content/ObstaclesDef.h"
#include "game/content/StageDef.h"

namespace engine {
class DestroyNotifier;
class SceneObject;
class Template;
}  // namespace engine

// Builds the stage's enemy rows. A row ("Row 0", ...) stands at its z across the track and
// carries its Row (its joints in the row's joint order, its enemies in the row's order, the
// order their models show up in); under it:
//   "Enemy 0", ...  at their x, facing the running body (down -Z), each an Enemy with its
//                   level and the enemy models by level;
//   "Joint 0-1", ...  between its two enemies, on the trigger layer: a Joint holding them (in
//                   the joint's order) with a trigger box on the ground that spans the gap
//                   from one enemy to the other, and a BreakJointVFX playing its
//                   "Break Effect" burst.
class RowRecipe {
 public:
  // `enemyModels`: the enemy model templates by level, owned by the template library.
  RowRecipe(const JointLookDef& joints, std::vector<const engine::Template*> enemyModels);

  // `token`: the stage's lifetime token, which the row's subscriptions are registered with.
  void Build(engine::SceneObject& rows, const RowDef& row, std::size_t index,
             engine::DestroyNotifier& token) const;

 private:
  float _height;  // of a joint's volume, world units
  float _depth;
  engine::ParticleSystemDesc _breakEffect;
  engine::ParticleSystemDesc _breakFlash;
  std::vector<const engine::Template*> _enemyModels;
};
