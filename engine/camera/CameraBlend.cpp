/*
 * Turns elapsed time into a blend weight; cuts return first, so the division never sees zero
 * seconds.
 */
#include "engine/camera/CameraBlend.h"

#include <algorithm>

namespace engine {

float CameraBlend::Weight(float elapsed) const {
  if (IsCut()) return 1.f;
  const float t = std::clamp(elapsed / seconds, 0.f, 1.f);
  return style == BlendStyle::Linear ? t : t * t * (3.f - 2.f * t);
}

}  // namespace engine
