/*
 * Computes one alpha per call and gives it to every listed sprite.
 */
#include "game/ui/tweeners/ABAlphaSpriteTweener.h"

void ABAlphaSpriteTweener::Apply(float progress) {
  const float alpha = _aAlpha + (_bAlpha - _aAlpha) * progress;
  for (const engine::Weak<engine::Graphic>& sprite : _sprites)
    Require(sprite, "_sprites").SetAlpha(alpha);
}
