/*
 * Drives both corner offsets from one progress value, so the two corners move in step.
 */
#include "game/ui/tweeners/ABOffsetTweener.h"

void ABOffsetTweener::Awake() { Require(_rect, "_rect"); }

void ABOffsetTweener::Apply(float progress) {
  engine::UiRect& rect = Require(_rect, "_rect");
  rect.SetOffsetMin(glm::mix(_aOffsetMin, _bOffsetMin, progress));
  rect.SetOffsetMax(glm::mix(_aOffsetMax, _bOffsetMax, progress));
}
