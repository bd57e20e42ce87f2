/*
 * Keeps local position, rotation and scale as the source of truth and derives world values from
 * them on demand. Setters given world values convert them into the parent's space and go through
 * the local setters, which mark the subtree stale through Changed. The next read calls Refresh,
 * which pulls the parent's values first and so works down from the nearest fresh ancestor.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// Euler angles apply Z, then X, then Y (roll, pitch, yaw), in degrees.
glm::quat FromEuler(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Maps an angle into 0 up to 360: -90 becomes 270. Values within 0.0001 of 360 become 0, so
// rounding noise around zero does not show as a full turn.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.f);
  if (d < 0.f) d += 360.f;
  return d >= 360.f - 1e-4f ? 0.f : d;
}

glm::vec3 ToEuler(glm::quat q) {
  const glm::mat3 m = glm::mat3_cast(q);  // m[column][row]
  // Rounding can push the entry slightly past 1, where asin would give NaN.
  const float sinX = glm::clamp(-m[2][1], -1.f, 1.f);
  const float x = std::asin(sinX);
  float y, z;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // looking straight up or down: fold the roll into the yaw
    // Here yaw and roll turn about the same axis, so only their combination can be recovered: (90,
    // 30, 10) comes back as (90, 20, 0), the same rotation.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.f;
  }
  const glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
  return {Wrap360(d.x), Wrap360(d.y), Wrap360(d.z)};
}

}  // namespace

glm::vec3 Transform::LocalEulerAngles() const { return ToEuler(_localRotation); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

void Transform::Changed() {
  // Several changes with no read in between walk the subtree only once.
  if (_worldStale) return;
  _worldStale = true;
  for (int i = 0; i < ChildCount(); ++i) GetChild(i).Changed();
}

void Transform::Refresh() const {
  if (const Transform* p = Parent()) {
    _world = p->LocalToWorldMatrix() * LocalMatrix();
    // Multiplied separately because the matrix also carries scale; normalizing keeps rounding
    // errors from growing down a long chain.
    _worldRotation = glm::normalize(p->Rotation() * _localRotation);
  } else {
    _world = LocalMatrix();
    _worldRotation = _localRotation;
  }
  _worldStale = false;
}

Transform* Transform::Parent() const {
  SceneObject* p = _owner.Parent();
  return p ? &p->transform() : nullptr;
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorldMatrix()[3]); }

void Transform::SetPosition(glm::vec3 position) {
  const Transform* p = Parent();
  SetLocalPosition(p ? glm::vec3(p->WorldToLocalMatrix() * glm::vec4(position, 1.f)) : position);
}

glm::quat Transform::Rotation() const {
  if (_worldStale) Refresh();
  return _worldRotation;
}

void Transform::SetRotation(glm::quat rotation) {
  const Transform* p = Parent();
  // World rotation is parent times local, so the parent's inverse goes on the left.
  SetLocalRotation(p ? glm::inverse(p->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

glm::vec3 Transform::EulerAngles() const { return ToEuler(Rotation()); }

// Multiplies scales axis by axis up to the root, leaving rotations out: a parent of (2, 1, 1) and
// a local (3, 3, 3) give (6, 3, 3).
glm::vec3 Transform::LossyScale() const {
  const Transform* p = Parent();
  return p ? p->LossyScale() * _localScale : _localScale;
}

glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.f), _localPosition);
  m *= glm::mat4_cast(_localRotation);
  // Applied to a point, the matrix scales first, then rotates, then moves.
  return glm::scale(m, _localScale);
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.f));
}

// Uses rotation alone, so position and scale have no effect and the vector keeps its length.
glm::vec3 Transform::InverseTransformDirection(glm::vec3 world) const {
  return glm::inverse(Rotation()) * world;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  _owner.SetParent(parent ? &parent->sceneObject() : nullptr, worldPositionStays);
}

int Transform::ChildCount() const { return _owner.ChildCount(); }
Transform& Transform::GetChild(int index) const { return _owner.Child(index).transform(); }

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->Parent())
    if (t == &ancestor) return true;
  return false;
}

}  // namespace engine
