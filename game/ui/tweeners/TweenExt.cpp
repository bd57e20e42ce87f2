/*
 * Computes one step of a moving value from its two ends and a number that is a distance for
 * MoveTowards and a blend otherwise. Vectors share one template, colours go channel by channel
 * through the float overload, and a type without a case ends in NotImplemented. Nothing is kept
 * between calls.
 */
#include "game/ui/tweeners/TweenExt.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// Being noreturn, it can end a switch in a function that must return a value.
[[noreturn]] void NotImplemented(TweenType type, const char* operand) {
  throw std::logic_error("TweenExt:: DoOperation for " + std::string(operand) +
                         " is not implemented for tween type " +
                         std::to_string(static_cast<int>(type)));
}

// Lands exactly on the target once it is within maxDelta: from 0 to 1 by 0.4 gives 0.4, 0.8, 1.
float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target - current >= 0.f ? 1.f : -1.f) * maxDelta;
}

template <class V>
V MoveTowardsVector(V start, V end, float maxDistance) {
  const V delta = end - start;
  const float squared = glm::dot(delta, delta);
  // Equal points leave here because the division below would be by zero. Squares compare correctly
  // only for a distance of zero or more, hence the sign check; a negative distance moves away from
  // end.
  if (squared == 0.f || (maxDistance >= 0.f && squared <= maxDistance * maxDistance)) return end;
  return start + delta / std::sqrt(squared) * maxDistance;
}

template <class V>
V DoVector(TweenType type, V start, V end, float time, const char* operand) {
  switch (type) {
    case TweenType::MoveTowards:
      return MoveTowardsVector(start, end, time);
    case TweenType::Lerp:
      return glm::mix(start, end, std::clamp(time, 0.f, 1.f));
    case TweenType::InOutBack:
      return TweenExt::EaseInOut(start, end, time);
    default:
      NotImplemented(type, operand);
  }
}

}  // namespace

float TweenExt::DoOperation(TweenType type, float current, float target, float time) {
  switch (type) {
    case TweenType::MoveTowards:
      return MoveTowards(current, target, time);
    case TweenType::Lerp:
      return current + (target - current) * std::clamp(time, 0.f, 1.f);
    default:
      NotImplemented(type, "float");
  }
}

glm::vec2 TweenExt::DoOperation(TweenType type, glm::vec2 start, glm::vec2 end, float time) {
  return DoVector(type, start, end, time, "Vector2");
}

glm::vec3 TweenExt::DoOperation(TweenType type, glm::vec3 start, glm::vec3 end, float time) {
  return DoVector(type, start, end, time, "Vector3");
}

glm::vec4 TweenExt::DoOperation(TweenType type, glm::vec4 current, glm::vec4 target, float time) {
  // Checked before the loop so that the error says Color; the float overload would name float.
  if (type != TweenType::MoveTowards && type != TweenType::Lerp) NotImplemented(type, "Color");
  glm::vec4 result;
  for (int i = 0; i < 4; ++i) result[i] = DoOperation(type, current[i], target[i], time);
  return result;
}

float TweenExt::BackEaseInOut(float start, float end, float t) {
  constexpr float s = kBackInOutOvershoot;
  // Doubling puts the join of the two halves at 1. From 0 to 1, t = 0.25 gives about -0.1 and t =
  // 0.75 about 1.1: the curve dips below the start and passes the end before settling.
  t = std::min(t, 1.f) * 2.f;
  const float c = (end - start) * 0.5f;
  if (t < 1.f) return start + c * t * t * ((s + 1.f) * t - s);
  t -= 2.f;
  return start + c * (t * t * ((s + 1.f) * t + s) + 2.f);
}

glm::vec2 TweenExt::EaseInOut(glm::vec2 start, glm::vec2 end, float time) {
  return {BackEaseInOut(start.x, end.x, time), BackEaseInOut(start.y, end.y, time)};
}

glm::vec3 TweenExt::EaseInOut(glm::vec3 start, glm::vec3 end, float time) {
  return {BackEaseInOut(start.x, end.x, time), BackEaseInOut(start.y, end.y, time),
          BackEaseInOut(start.z, end.z, time)};
}

float TweenExt::NormalizedTime(float now, float start, float duration) {
  if (duration > 0.f) return (now - start) / duration;
  return now >= start ? 1.f : 0.f;
}
