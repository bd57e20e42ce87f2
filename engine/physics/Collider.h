#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ShapeGeometry.h"

class btCollisionObject;

namespace engine {

class Rigidbody;
namespace physics {
class PhysicsWorld;
}

// A collision volume on a scene object: box, sphere or capsule. Its layer is its object's.
// It is in the physics world while it is enabled and its object is active in the hierarchy.
// A solid collider whose object or an ancestor carries a Rigidbody is part of that body (the
// nearest one); otherwise it is static. A trigger collider takes part in no contacts and
// reports overlaps to ITriggerListener components instead; a trigger meets another collider
// when at least one of the two belongs to a rigid body.
//
// Sizes are in the object's local units: the world scale of the object applies (a sphere takes
// the largest axis, a capsule's radius the larger of its two cross axes). A zero or negative
// size is refused with std::invalid_argument naming the object, at creation or in the setter
// (which then keeps the old value).
class Collider : public Component {
 public:
  ~Collider() override;

  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool isTrigger);
  glm::vec3 Center() const { return _center; }  // local to the object
  void SetCenter(glm::vec3 center);

  // The rigid body this collider is part of or moves with, while both are in the world.
  Rigidbody* AttachedRigidbody() const { return _body; }
  int Layer() const;

  // World-space box around the volume, at the object's current transform.
  Bounds GetBounds() const;
  // The point of the volume nearest to `position` (world): `position` itself when inside.
  glm::vec3 ClosestPoint(glm::vec3 position) const;
  // The point of GetBounds() nearest to `position`.
  glm::vec3 ClosestPointOnBounds(glm::vec3 position) const;

 protected:
  Collider(bool isTrigger, glm::vec3 center);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Derived setters call this after changing a dimension.
  void ShapeChanged();
  // Sets one dimension: validated first, the old value kept when it is refused.
  template <class T>
  void SetDimension(T& field, T value) {
    const T old = field;
    field = value;
    try {
      ValidateSize();
    } catch (...) {
      field = old;
      throw;
    }
    ShapeChanged();
  }

  // Throws ThrowBadInput unless every dimension is positive.
  virtual void ValidateSize() const = 0;
  // The volume for this world scale (absolute, per axis).
  virtual physics::ShapeGeometry Geometry(glm::vec3 scale) const = 0;

 private:
  friend class physics::PhysicsWorld;
  friend class Rigidbody;

  bool _isTrigger;
  glm::vec3 _center;

  // Kept by the physics world.
  std::unique_ptr<btCollisionShape> _shape;
  glm::vec3 _shapeScale{0.f};
  std::unique_ptr<btCollisionObject> _object;  // its own object when not part of a body
  Rigidbody* _body = nullptr;
  bool _inWorld = false;
  bool _isPart = false;    // in _body's shape rather than in its own object
  std::size_t _slot = 0;   // index in the world's list or the body's parts
  glm::mat4 _synced{0.f};  // world matrix last given to Bullet
  int _syncedLayer = -1;
};

}  // namespace engine
