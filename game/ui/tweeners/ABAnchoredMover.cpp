/*
 * Blends the anchored position linearly: progress 0 gives _aPosition, 1 gives _bPosition.
 */
#include "game/ui/tweeners/ABAnchoredMover.h"

void ABAnchoredMover::Awake() { Require(_rect, "_rect"); }

void ABAnchoredMover::Apply(float progress) {
  Require(_rect, "_rect").SetAnchoredPosition(glm::mix(_aPosition, _bPosition, progress));
}
