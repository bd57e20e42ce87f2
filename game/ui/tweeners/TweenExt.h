#pragma once

#include <glm/glm.hpp>

#include "game/ui/tweeners/TweenType.h"

// The tweeners' shared interpolation. A type that an overload does not implement throws
// std::logic_error ("not implemented"); inside a tweener's frame step the update system
// reports it and drops the tweener.
class TweenExt {
 public:
  static constexpr float kBackInOutOvershoot = 1.70158f * 1.525f;  // 2.5949094 as a float

  static bool IsTowardsType(TweenType type) { return type == TweenType::MoveTowards; }

  // MoveTowards: `time` is the step length; Lerp: `time` is the blend, clamped to [0, 1].
  static float DoOperation(TweenType type, float current, float target, float time);
  // As for floats, and InOutBack: BackEaseInOut per component.
  static glm::vec2 DoOperation(TweenType type, glm::vec2 start, glm::vec2 end, float time);
  static glm::vec3 DoOperation(TweenType type, glm::vec3 start, glm::vec3 end, float time);
  // A colour: each channel moves on its own.
  static glm::vec4 DoOperation(TweenType type, glm::vec4 current, glm::vec4 target, float time);

  // t is limited to at most 1 (not below 0, which overshoots backwards).
  static float BackEaseInOut(float start, float end, float t);
  static glm::vec2 EaseInOut(glm::vec2 start, glm::vec2 end, float time);
  static glm::vec3 EaseInOut(glm::vec3 start, glm::vec3 end, float time);
  static glm::vec3 ClampToPositive(glm::vec3 value) { return glm::max(value, glm::vec3(0.f)); }

  // (now - start) / duration; a duration of zero or less jumps: 1 once now reaches start, else
  // 0, so a zero-length transition ends at once instead of producing NaN.
  static float NormalizedTime(float now, float start, float duration);
};
