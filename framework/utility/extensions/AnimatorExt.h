#pragma once

namespace engine {
class Animator;
}

namespace Utility {

// Questions about what an animator is doing, asked of its current layer: the layer with the
// greatest weight (the lowest index on ties; layer 0 when every weight is 0).
class AnimatorExt {
 public:
  AnimatorExt() = delete;

  static int GetCurrentLayer(const engine::Animator& animator);
  // Whether the current layer's state has this short name hash (Animator::StringToHash).
  static bool IsPlayingState(const engine::Animator& animator, int stateIndex);
  static bool IsTransitioning(const engine::Animator& animator);
};

}  // namespace Utility
