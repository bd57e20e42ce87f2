/*
 * Mixes width and height by one progress and sets the size delta.
 */
#include "game/ui/tweeners/ABRectTrmSizeTweener.h"

void ABRectTrmSizeTweener::Awake() { Require(_rect, "_rect"); }

void ABRectTrmSizeTweener::Apply(float progress) {
  Require(_rect, "_rect").SetSizeDelta(glm::mix(_aSize, _bSize, progress));
}
