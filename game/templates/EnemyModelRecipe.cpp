/*
 * Builds an enemy on a root: animator and figure first, then a rigid body and collider on each
 * part the bone list names, the links between them and the number. The EnemyAnimator comes last,
 * as it is handed all of these. Hand works out each arm's reach from the figure's definition and
 * finds its link among the built parts.
 */
#include "game/templates/EnemyModelRecipe.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConeTwistLink.h"
#include "engine/physics/Rigidbody.h"
#include "game/obstacles/EnemyAnimator.h"
#include "game/templates/AddCollider.h"
#include "game/templates/GameLayers.h"
#include "game/templates/LevelLabel.h"

EnemyModelRecipe::EnemyModelRecipe(const EnemyModelDef& model, const std::string& name, int level)
    : _figure(model.look, name),
      _bones(model.bones),
      _reach(model.reach),
      _animator(std::make_shared<const engine::AnimatorController>(model.animator)),
      _delayBeforeFall(model.delayBeforeFall),
      _powerOfFall(model.powerOfFall),
      _settleAfter(model.settleAfter),
      _level(level) {}

HandReach EnemyModelRecipe::Hand(std::string_view arm, std::string_view link,
                                 const std::vector<engine::SceneObject*>& parts) const {
  // Pivots and sizes are read from the look's definitions; `parts` holds the built objects and is
  // needed only for the link.
  const std::vector<FigurePartDef>& figure = _figure.Look().parts;
  const auto named = [&](std::string_view name) -> const FigurePartDef* {
    const auto found =
        std::find_if(figure.begin(), figure.end(), [&](const auto& p) { return p.name == name; });
    return found == figure.end() ? nullptr : &*found;
  };
  HandReach hand;
  const FigurePartDef* armPart = named(arm);
  if (!armPart) return hand;  // a figure without that arm holds no hand on that side
  const FigurePartDef* body = named("Body");
  // A part's pivot is given from its parent's, so an arm under "Body" needs Body's pivot added:
  // Body at height 0.5 and an arm at 0.4 put the shoulder at 0.9. Otherwise the pivot stands as it
  // is.
  hand.shoulder =
      armPart->pivot + (armPart->parent == "Body" && body ? body->pivot : glm::vec3(0.f));
  hand.armLength = _reach.armLength;
  hand.mostDegrees = _reach.most;
  if (const FigurePartDef* linkPart = named(link)) {
    hand.link = &FigureRecipe::Part(parts, link);
    hand.linkLength = linkPart->size.y;
    // Hidden from the start, with the pointer kept so that it can be shown later. A figure without
    // this part leaves the link fields at their defaults.
    hand.link->SetActive(false);
  }
  return hand;
}

void EnemyModelRecipe::operator()(engine::SceneObject& root) const {
  auto& token = root.AddComponent<engine::DestroyNotifier>();
  auto& animator = root.AddComponent<engine::Animator>(_animator);
  const std::vector<engine::SceneObject*> parts = _figure.Build(root);
  std::vector<engine::Rigidbody*> bones;
  std::vector<engine::ConeTwistLink*> limbs;
  for (const BoneDef& bone : _bones) {
    engine::SceneObject& part = FigureRecipe::Part(parts, bone.part);
    part.SetLayer(GameLayers::kEnemy);
    auto& body = part.AddComponent<engine::Rigidbody>(bone.rigidbody);
    AddCollider(part, bone.collider);
    if (bone.linkedTo.empty()) {
      // A bone that hangs from nothing is handed over as a rigid body; a limb is handed over
      // through its link instead.
      bones.push_back(&body);
      continue;
    }
    // The holder's rigid body is added by this same loop, so its bone must come earlier in _bones
    // than the limbs linked to it.
    auto* holder = FigureRecipe::Part(parts, bone.linkedTo).GetComponent<engine::Rigidbody>();
    auto& link = part.AddComponent<engine::ConeTwistLink>(engine::ConeTwistLinkSettings{
        .connectedBody = holder, .swingDegrees = bone.swing, .twistDegrees = bone.twist});
    EnemyAnimator::Stiffen(link);  // out of the world until the collapse
    limbs.push_back(&link);
  }
  // On the first bone, so the number falls with the enemy it belongs to.
  engine::SceneObject& carrier =
      _bones.empty() ? root : FigureRecipe::Part(parts, _bones.front().part);
  AddLevelLabel(carrier, root, _figure.Look().height, _level);
  // Filling in the wiring also calls Hand for both sides, which hides the link parts.
  root.AddComponent<EnemyAnimator>(
          EnemyAnimator::Wiring{.animator = &animator,
                                .delayBeforeFall = _delayBeforeFall,
                                .powerOfFall = _powerOfFall,
                                .settleAfter = _settleAfter,
                                .bones = std::move(bones),
                                .limbs = std::move(limbs),
                                .hands = {Hand("ArmL", "LinkL", parts), Hand("ArmR", "LinkR", parts)}})
      ._ltt = &token;
}
