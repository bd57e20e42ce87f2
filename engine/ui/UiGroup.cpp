/*
 * Folds group settings from an object up to its root: alphas multiply (0.5 under 0.5 gives 0.25)
 * and one false flag wins.
 */
#include "engine/ui/UiGroup.h"

namespace engine {

UiGroup::State UiGroup::StateAt(const SceneObject& object) {
  State state;
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    const UiGroup* group = o->GetComponent<UiGroup>();
    // Skipped before its ignore flag is read, so a disabled group can't cut off its parents.
    if (!group || !group->Enabled()) continue;
    state.alpha *= group->_alpha;
    state.interactable = state.interactable && group->_interactable;
    state.blocksRaycasts = state.blocksRaycasts && group->_blocksRaycasts;
    if (group->_ignoreParentGroups) break;
  }
  return state;
}

}  // namespace engine
