#include "game/templates/EnemyModelRecipe.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/obstacles/EnemyAnimator.h"
#include "game/templates/AddCollider.h"
#include "game/templates/GameLayers.h"
#include "game/templates/LevelLabel.h"

EnemyModelRecipe::EnemyModelRecipe(const EnemyModelDef& model, const std::string& name, int level)
    : _figure(model.look, name),
      _bones(model.bones),
      _animator(std::make_shared<const engine::AnimatorController>(model.animator)),
      _delayBeforeFall(model.delayBeforeFall),
      _powerOfFall(model.powerOfFall),
      _level(level) {}

void EnemyModelRecipe::operator()(engine::SceneObject& root) const {
  auto& token = root.AddComponent<engine::DestroyNotifier>();
  auto& animator = root.AddComponent<engine::Animator>(_animator);
  const std::vector<engine::SceneObject*> parts = _figure.Build(root);
  std::vector<engine::Rigidbody*> bones;
  for (const BoneDef& bone : _bones) {
    engine::SceneObject& part = FigureRecipe::Part(parts, bone.part);
    part.SetLayer(GameLayers::kEnemy);
    bones.push_back(&part.AddComponent<engine::Rigidbody>(bone.rigidbody));
    AddCollider(part, bone.collider);
  }
  // On the first bone, so the number falls with the enemy it belongs to.
  engine::SceneObject& carrier =
      _bones.empty() ? root : FigureRecipe::Part(parts, _bones.front().part);
  AddLevelLabel(carrier, root, _figure.Look().height, _level);
  root.AddComponent<EnemyAnimator>(EnemyAnimator::Wiring{.animator = &animator,
                                                         .delayBeforeFall = _delayBeforeFall,
                                                         .powerOfFall = _powerOfFall,
                                                         .bones = std::move(bones)})
      ._ltt = &token;
}
