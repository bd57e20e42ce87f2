#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

// Position, rotation and scale of a scene object, local to its parent. World values are
// composed through the parent chain when first asked for after a change and kept until the
// transform or one of its ancestors changes again. Axes: +X right, +Y up, +Z forward; rotations
// are unit quaternions, Euler angles in degrees. The hierarchy itself (parent, children) is
// held by the scene objects; the transform only reads it.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : _owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& sceneObject() const { return _owner; }

  glm::vec3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(glm::vec3 position) {
    _localPosition = position;
    Changed();
  }
  glm::quat LocalRotation() const { return _localRotation; }
  void SetLocalRotation(glm::quat rotation) {
    _localRotation = glm::normalize(rotation);
    Changed();
  }
  glm::vec3 LocalScale() const { return _localScale; }
  void SetLocalScale(glm::vec3 scale) {
    _localScale = scale;
    Changed();
  }
  glm::vec3 LocalEulerAngles() const;  // degrees
  void SetLocalEulerAngles(glm::vec3 degrees);

  glm::vec3 Position() const;
  void SetPosition(glm::vec3 position);
  glm::quat Rotation() const;
  void SetRotation(glm::quat rotation);
  void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);
  glm::vec3 EulerAngles() const;  // degrees
  glm::vec3 LossyScale() const;   // world scale, ignoring skew

  glm::mat4 LocalMatrix() const;
  const glm::mat4& LocalToWorldMatrix() const {
    if (_worldStale) Refresh();
    return _world;
  }
  glm::mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;
  glm::vec3 TransformDirection(glm::vec3 local) const { return Rotation() * local; }
  glm::vec3 InverseTransformDirection(glm::vec3 world) const;

  void Translate(glm::vec3 worldOffset) { SetPosition(Position() + worldOffset); }

  // Hierarchy, through the owning scene object.
  Transform* Parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const;
  Transform& GetChild(int index) const;
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too

 private:
  friend class SceneObject;  // a new parent changes the world values too

  // Marks the world values of this transform and of all below it stale. A stale transform's
  // descendants are always stale too (a transform is refreshed only after its parent), so the
  // walk stops at the first one already stale.
  void Changed();
  void Refresh() const;

  SceneObject& _owner;
  glm::vec3 _localPosition{0.f};
  glm::quat _localRotation{1.f, 0.f, 0.f, 0.f};
  glm::vec3 _localScale{1.f};
  mutable glm::mat4 _world{1.f};
  mutable glm::quat _worldRotation{1.f, 0.f, 0.f, 0.f};
  mutable bool _worldStale = true;
};

}  // namespace engine
