/*
 * Maps linear progress to eased progress with one closed formula per ease, keeping no state. The
 * in-out eases use one formula for each half, and the halves meet at 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kHalfPi = std::numbers::pi_v<float> * 0.5f;
}  // namespace

float EaseValue(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      // Same as 1 - (1 - t)^2, the InQuad curve turned around: 0.75 at t = 0.5.
      return t * (2.f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      const float u = t - 1.f;
      return u * u * u + 1.f;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.f * t * t * t;
      // Runs from -1 at the middle to 0 at the end, so t = 0.75 gives u = -0.5 and a result of
      // 0.9375.
      const float u = 2.f * t - 2.f;
      return 0.5f * u * u * u + 1.f;
    }
    case Ease::InSine:
      return 1.f - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return 0.5f * (1.f - std::cos(t * 2.f * kHalfPi));
    case Ease::InBack:
      // Negative early on: about -0.088 at t = 0.5, so the value first moves away from its goal.
      return t * t * ((kBack + 1.f) * t - kBack);
    case Ease::OutBack: {
      const float u = t - 1.f;
      return u * u * ((kBack + 1.f) * u + kBack) + 1.f;
    }
    case Ease::InOutBack: {
      const float u = t * 2.f;
      if (u < 1.f) return 0.5f * u * u * ((kBackInOut + 1.f) * u - kBackInOut);
      const float v = u - 2.f;
      return 0.5f * (v * v * ((kBackInOut + 1.f) * v + kBackInOut) + 2.f);
    }
  }
  return t;
}

}  // namespace engine
