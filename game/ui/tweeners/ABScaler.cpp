/*
 * Mixes all three axes by one progress and sets the local scale.
 */
#include "game/ui/tweeners/ABScaler.h"

void ABScaler::Awake() { Require(_target, "_target"); }

void ABScaler::Apply(float progress) {
  Require(_target, "_target").transform().SetLocalScale(glm::mix(_aScale, _bScale, progress));
}
