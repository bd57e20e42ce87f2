#pragma once

#include "engine/core/Component.h"

namespace engine {

// A group whose alpha, interactable and ray-blocking flags apply to every element below it
// (its own object included). Groups multiply down the hierarchy until one that ignores its
// parent groups. A disabled group component has no effect.
class UiGroup final : public Component {
 public:
  struct State {
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
  bool IgnoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

  // The combined state of the groups on `object` and its ancestors.
  static State StateAt(const SceneObject& object);

 private:
  float _alpha = 1.f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace engine
