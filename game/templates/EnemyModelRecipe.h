#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/EnemyModelDef.h"
#include "game/obstacles/HandReach.h"
#include "game/templates/FigureRecipe.h"

namespace engine {
class AnimatorController;
class SceneObject;
}  // namespace engine

// The recipe of one enemy model: an EnemyAnimator and an Animator on the root, the figure
// under it, and the ragdoll's bones as kinematic rigid bodies on the parts that carry them,
// each with its collider; a limb bone also carries its link to the bone it hangs from, and
// the three stay disabled until the collapse.
class EnemyModelRecipe {
 public:
  // `name` names the model's materials; `level` is the one it stands for. The controller is
  // made once and shared by the copies.
  EnemyModelRecipe(const EnemyModelDef& model, const std::string& name, int level);

  void operator()(engine::SceneObject& root) const;

 private:
  // The arm's reach, its link shown only where a gap needs it.
  HandReach Hand(std::string_view arm, std::string_view link,
                 const std::vector<engine::SceneObject*>& parts) const;

  FigureRecipe _figure;
  std::vector<BoneDef> _bones;
  ReachDef _reach;
  std::shared_ptr<const engine::AnimatorController> _animator;
  float _delayBeforeFall;  // seconds
  float _powerOfFall;
  float _settleAfter;  // seconds
  int _level;
};
