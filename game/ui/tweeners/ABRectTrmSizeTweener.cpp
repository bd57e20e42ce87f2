/*
 * With the default sizes, progress 0.25 gives 25 by 25.
 */
#include "game/ui/tweeners/ABRectTrmSizeTweener.h"

void ABRectTrmSizeTweener::Apply(float progress) {
  Require(_rect, "_rect").SetSizeDelta(glm::mix(_aSize, _bSize, progress));
}
