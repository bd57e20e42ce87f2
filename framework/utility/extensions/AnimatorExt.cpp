/*
 * Answers state and transition queries by first picking the layer with the greatest weight; the
 * pick is repeated on each call, so it follows weight changes.
 */
#include "framework/utility/extensions/AnimatorExt.h"

#include "engine/animation/Animator.h"

namespace Utility {

int AnimatorExt::GetCurrentLayer(const engine::Animator& animator) {
  int current = 0;
  float greatest = 0.f;
  for (int layer = 0; layer < animator.LayerCount(); ++layer) {
    const float weight = animator.GetLayerWeight(layer);
    // Strictly greater, so weights 0.2, 0.7, 0.7 give layer 1; starting from 0 also makes an
    // animator without layers return 0.
    if (weight > greatest) {
      greatest = weight;
      current = layer;
    }
  }
  return current;
}

bool AnimatorExt::IsPlayingState(const engine::Animator& animator, int stateIndex) {
  return animator.GetCurrentAnimatorStateInfo(GetCurrentLayer(animator)).shortNameHash ==
         stateIndex;
}

bool AnimatorExt::IsTransitioning(const engine::Animator& animator) {
  return animator.IsInTransition(GetCurrentLayer(animator));
}

}  // namespace Utility
