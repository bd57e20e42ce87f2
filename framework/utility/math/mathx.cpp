/*
 * Steps, blends and projects scalars, vectors and quaternions from the arguments alone;
 * GenerateNewRandom alone draws on outside state. Clamp01 sits under the inverseLerp and
 * lerpClamped overloads, so its treatment of not-a-number carries over to them. RotateTowards
 * relies on Angle returning exactly 0 for rotations that count as equal.
 */
#include "framework/utility/math/mathx.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Random.h"

namespace Utility {
namespace {

constexpr double kEqualDot = static_cast<double>(0.999999f);
constexpr double kHalfPi = static_cast<double>(1.5707963705062866f);
constexpr float kSmallestNormal = 1.1754944e-38f;

}  // namespace

float mathx::MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  // With equal values and a negative maxDelta the sign is 0, so current stays; otherwise a
  // negative maxDelta moves away from target.
  const float sign = static_cast<float>((target > current) - (target < current));
  return current + sign * maxDelta;
}

glm::vec3 mathx::MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistanceDelta) {
  const glm::vec3 delta = target - current;
  const float sqrDistance = glm::dot(delta, delta);
  // Squaring loses the sign of maxDistanceDelta, so it is tested first. Equal points must return
  // here, before the division by their distance.
  if (sqrDistance == 0.f ||
      (maxDistanceDelta >= 0.f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
    return target;
  return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float mathx::Angle(glm::quat q1, glm::quat q2) {
  const float d = glm::dot(q1, q2);
  if (static_cast<double>(d) > kEqualDot) return 0.f;
  return 2.f * std::acos(std::min(std::abs(d), 1.f));
}

glm::quat mathx::RotateTowards(glm::quat from, glm::quat to, float maxRadiansDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.f) return to;
  // Rotations 90 degrees apart with a limit of 30 degrees give t = 1/3.
  float t = maxRadiansDelta / angle;
  if (!(t <= 1.f)) t = 1.f;

  float d = glm::dot(from, to);
  // q and -q are the same rotation; flipping one takes the shorter way round.
  if (d < 0.f) {
    to = -to;
    d = -d;
  }
  // Close to 1, sinTheta nears zero and dividing by it loses accuracy, so a normalized linear
  // blend takes over.
  if (d < 0.9995f) {
    const float theta = std::acos(d);
    const float sinTheta = std::sqrt(1.f - d * d);
    return from * (std::sin((1.f - t) * theta) / sinTheta) + to * (std::sin(t * theta) / sinTheta);
  }
  const glm::quat lerped = from + (to - from) * t;
  return lerped / glm::length(lerped);
}

glm::vec3 mathx::ToEuler(glm::quat q) {
  const double x = q.x, y = q.y, z = q.z, w = q.w;
  const double ex = std::atan2(2.0 * (w * x + y * z), 1.0 - 2.0 * (x * x + y * y));
  const double s = 2.0 * (w * y - z * x);
  // Rounding can push s past 1 in size, where asin gives not-a-number; a quarter turn with the
  // sign of s replaces it.
  const double ey = std::abs(s) < 1.0 ? std::asin(s) : std::copysign(kHalfPi, s);
  const double ez = std::atan2(2.0 * (w * z + x * y), 1.0 - 2.0 * (y * y + z * z));
  return {static_cast<float>(ex), static_cast<float>(ey), static_cast<float>(ez)};
}

float mathx::Clamp01(float value) {
  if (!(value <= 1.f)) value = 1.f;
  if (value < 0.f) value = 0.f;
  return value;
}

float mathx::inverseLerp(float a, float b, float value) {
  if (a == b) return 0.f;
  return Clamp01((value - a) / (b - a));
}

float mathx::inverseLerp(glm::vec3 a, glm::vec3 b, glm::vec3 value) {
  const glm::vec3 ab = b - a;
  // Projects value onto ab: from (0,0,0) to (4,0,0), the value (1,3,0) gives 4 / 16 = 0.25.
  return Clamp01(glm::dot(value - a, ab) / glm::dot(ab, ab));
}

float mathx::lerpClamped(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

glm::vec3 mathx::lerpClamped(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * Clamp01(t); }

glm::vec3 mathx::ClosestPointOnSphere(glm::vec3 spherePos, float sphereRadius,
                                      glm::vec3 desiredPos) {
  glm::vec3 direction = desiredPos - spherePos;
  const float sqrLength = glm::dot(direction, direction);
  direction = sqrLength > kSmallestNormal ? direction / std::sqrt(sqrLength) : glm::vec3(0.f);
  return spherePos + direction * sphereRadius;
}

glm::vec3 mathx::ClosestPointOnInfLine(glm::vec3 lineStart, glm::vec3 lineEnd, glm::vec3 point) {
  const glm::vec3 d = lineEnd - lineStart;
  return lineStart + d * (glm::dot(point - lineStart, d) / glm::dot(d, d));
}

XorshiftRandom mathx::GenerateNewRandom() {
  const int seed =
      engine::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  return XorshiftRandom(static_cast<std::uint32_t>(seed));
}

}  // namespace Utility
