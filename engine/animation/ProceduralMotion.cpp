#include "engine/animation/ProceduralMotion.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

using Part = ProceduralMotion::Part;
using Pose = ProceduralMotion::Pose;

// glm's quaternion from Euler angles, term for term, with a zero angle's sine and cosine
// taken as the exact ±0 and 1 every conforming libm returns: most turns here are about one
// axis, so four of the six calls go and the bits stay the same on every host.
glm::quat Euler(float xDeg, float yDeg, float zDeg) {
  const glm::vec3 half = glm::radians(glm::vec3(xDeg, yDeg, zDeg)) * 0.5f;
  glm::vec3 c(1.f);
  glm::vec3 s = half;
  for (int i = 0; i < 3; ++i) {
    if (half[i] == 0.f) continue;
    c[i] = std::cos(half[i]);
    s[i] = std::sin(half[i]);
  }
  return glm::quat(c.x * c.y * c.z + s.x * s.y * s.z, s.x * c.y * c.z - c.x * s.y * s.z,
                   c.x * s.y * c.z + s.x * c.y * s.z, c.x * c.y * s.z - s.x * s.y * c.z);
}

ProceduralMotion::Offset& At(Pose& pose, Part part) { return pose[static_cast<std::size_t>(part)]; }

// Eases in and out with zero slope at both ends: 0.25 gives 0.15625, 0.5 gives 0.5. The clamp
// makes one-shot motions hold their end pose when the phase runs past 1.
float SmoothStep(float t) {
  t = std::clamp(t, 0.f, 1.f);
  return t * t * (3.f - 2.f * t);
}

// The sine is 0 at phases 0 and 1, so the loop closes without a jump. ArmR swings between 1 and 5
// degrees, ArmL mirrored.
void Idle(Pose& pose, float phase) {
  const float wave = std::sin(glm::two_pi<float>() * phase);
  At(pose, Part::Body).position.y = 0.015f * wave;
  At(pose, Part::Head).rotation = Euler(3.f * wave, 0.f, 0.f);
  At(pose, Part::ArmL).rotation = Euler(0.f, 0.f, -3.f - 2.f * wave);
  At(pose, Part::ArmR).rotation = Euler(0.f, 0.f, 3.f + 2.f * wave);
}

// The absolute value peaks at phases 0.25 and 0.75, giving two lifts per cycle. Each arm swings
// against the leg on its own side.
void Run(Pose& pose, float phase) {
  const float swing = std::sin(glm::two_pi<float>() * phase);
  At(pose, Part::Body).position.y = 0.05f * std::abs(swing);  // lifts on every step
  At(pose, Part::Body).rotation = Euler(8.f, 0.f, 0.f);       // leans into the run
  At(pose, Part::LegL).rotation = Euler(35.f * swing, 0.f, 0.f);
  At(pose, Part::LegR).rotation = Euler(-35.f * swing, 0.f, 0.f);
  At(pose, Part::ArmL).rotation = Euler(-30.f * swing, 0.f, 0.f);
  At(pose, Part::ArmR).rotation = Euler(30.f * swing, 0.f, 0.f);
}

void FallBackward(Pose& pose, float phase) {
  const float s = SmoothStep(phase);
  // A negative turn about +X tips the top of the figure towards -Z, its back.
  At(pose, Part::Body).rotation = Euler(-90.f * s, 0.f, 0.f);
  // Limb angles add to the body's turn, as Body is their parent. At phase 0.5 the body is at -45
  // degrees and the arms at -75 relative to it.
  At(pose, Part::ArmL).rotation = Euler(-150.f * s, 0.f, -20.f * s);
  At(pose, Part::ArmR).rotation = Euler(-150.f * s, 0.f, 20.f * s);
  At(pose, Part::LegL).rotation = Euler(-20.f * s, 0.f, 0.f);
  At(pose, Part::LegR).rotation = Euler(-10.f * s, 0.f, 0.f);
}

// The side flips only the body's turn; the arms spread alike both ways.
void Turn(Pose& pose, float phase, float side) {  // side +1: right, -1: left
  const float s = SmoothStep(phase);
  // A positive turn about +Y brings +Z (forward) towards +X (right).
  At(pose, Part::Body).rotation = Euler(0.f, 90.f * side * s, 0.f);
  At(pose, Part::ArmL).rotation = Euler(0.f, 0.f, -70.f * s);
  At(pose, Part::ArmR).rotation = Euler(0.f, 0.f, 70.f * s);
}

}  // namespace

Pose ProceduralMotion::Evaluate(Motion motion, float phase) {
  Pose pose{};
  switch (motion) {
    case Motion::None:
      break;
    case Motion::Idle:
      Idle(pose, phase);
      break;
    case Motion::Run:
      Run(pose, phase);
      break;
    case Motion::FallBackward:
      FallBackward(pose, phase);
      break;
    case Motion::TurnLeft:
      Turn(pose, phase, -1.f);
      break;
    case Motion::TurnRight:
      Turn(pose, phase, 1.f);
      break;
  }
  return pose;
}

// The weight is not clamped here, so callers must keep it in [0, 1]. Rotations use slerp, which
// takes the shorter arc and keeps unit quaternions at unit length.
Pose ProceduralMotion::Blend(const Pose& a, const Pose& b, float weight) {
  Pose out{};
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i].position = glm::mix(a[i].position, b[i].position, weight);
    out[i].rotation = glm::slerp(a[i].rotation, b[i].rotation, weight);
  }
  return out;
}

}  // namespace engine
