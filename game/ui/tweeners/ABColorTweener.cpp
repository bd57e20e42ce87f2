/*
 * Mixes colour and alpha linearly; an overshooting progress carries past either end.
 */
#include "game/ui/tweeners/ABColorTweener.h"

void ABColorTweener::Awake() { Require(_graphic, "_graphic"); }

void ABColorTweener::Apply(float progress) {
  Require(_graphic, "_graphic").SetColor(glm::mix(_aColor, _bColor, progress));
}
