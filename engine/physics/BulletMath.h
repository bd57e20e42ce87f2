#pragma once

// glm <-> Bullet conversions, inside engine/physics only: the game never sees Bullet types.

#include <LinearMath/btTransform.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::physics {

inline btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBt(glm::vec3 position, glm::quat rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}

// A world matrix split into position, rotation and per-axis scale (skew ignored).
struct Pose {
  glm::vec3 position{0.f};
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};
  glm::vec3 scale{1.f};
};

inline Pose Decompose(const glm::mat4& m) {
  Pose pose;
  pose.position = glm::vec3(m[3]);
  glm::vec3 axes[3] = {glm::vec3(m[0]), glm::vec3(m[1]), glm::vec3(m[2])};
  for (int i = 0; i < 3; ++i) {
    pose.scale[i] = glm::length(axes[i]);
    if (pose.scale[i] > 0.f) axes[i] /= pose.scale[i];
  }
  // A mirrored matrix keeps a proper rotation by flipping one axis into the scale.
  if (glm::dot(glm::cross(axes[0], axes[1]), axes[2]) < 0.f) {
    pose.scale.x = -pose.scale.x;
    axes[0] = -axes[0];
  }
  pose.rotation = glm::normalize(glm::quat_cast(glm::mat3(axes[0], axes[1], axes[2])));
  return pose;
}

}  // namespace engine::physics
