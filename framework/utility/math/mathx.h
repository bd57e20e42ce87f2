#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "framework/utility/math/XorshiftRandom.h"

namespace Utility {

// Small single-precision math on scalars, 3-vectors and quaternions. Angles in radians.
// "Clamped to [0, 1]" everywhere means: not-a-number or above 1 becomes 1, then below 0
// becomes 0.
class mathx {
 public:
  mathx() = delete;

  static constexpr glm::vec3 up{0.f, 1.f, 0.f};
  static constexpr glm::vec3 one{1.f, 1.f, 1.f};

  static float MoveTowards(float current, float target, float maxDelta);
  static glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistanceDelta);
  static glm::vec3 Scale(glm::vec3 a, glm::vec3 b) { return a * b; }

  // 0 for rotations whose dot product is above 0.999999f; else 2 acos(min(|dot|, 1)).
  static float Angle(glm::quat q1, glm::quat q2);
  // Turns `from` toward `to` by at most maxRadiansDelta; `to` itself once within reach.
  static glm::quat RotateTowards(glm::quat from, glm::quat to, float maxRadiansDelta);
  // Rotation angles about x, y and z, computed in double precision.
  static glm::vec3 ToEuler(glm::quat quaternion);

  static float Clamp01(float value);
  static float inverseLerp(float a, float b, float value);  // 0 when a == b
  // No equality test: a == b yields 1 (0/0 clamps to 1).
  static float inverseLerp(glm::vec3 a, glm::vec3 b, glm::vec3 value);
  static float lerpClamped(float a, float b, float t);
  static glm::vec3 lerpClamped(glm::vec3 a, glm::vec3 b, float t);

  // spherePos when desiredPos is (nearly) spherePos itself.
  static glm::vec3 ClosestPointOnSphere(glm::vec3 spherePos, float sphereRadius,
                                        glm::vec3 desiredPos);
  // Unclamped: the point may lie beyond either end.
  static glm::vec3 ClosestPointOnInfLine(glm::vec3 lineStart, glm::vec3 lineEnd, glm::vec3 point);

  // A generator seeded from the engine's shared random source over the signed 32-bit range.
  static XorshiftRandom GenerateNewRandom();
};

}  // namespace Utility
