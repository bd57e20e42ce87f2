/*
 * Ties a collider's life cycle to the physics world and answers geometric queries. Enabling adds
 * it to the world, disabling or destruction removes it, and a changed property takes it out and
 * puts it back with a new shape. The queries compute their pose from the current transform, so
 * they don't depend on the last step.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using physics::PhysicsWorld;

// Out of line: the Bullet members are complete only here.
Collider::Collider(bool isTrigger, glm::vec3 center) : _isTrigger(isTrigger), _center(center) {}
Collider::~Collider() {
  if (_inWorld) PhysicsWorld::Get().RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool isTrigger) {
  if (_isTrigger == isTrigger) return;
  _isTrigger = isTrigger;
  ShapeChanged();
}

void Collider::SetCenter(glm::vec3 center) {
  _center = center;
  ShapeChanged();
}

int Collider::Layer() const { return sceneObject().Layer(); }

void Collider::Awake() { ValidateSize(); }

void Collider::OnEnable() {
  ValidateSize();
  PhysicsWorld::Get().AddCollider(*this);
}

void Collider::OnDisable() {
  if (_inWorld) PhysicsWorld::Get().RemoveCollider(*this);
}

// The Bullet object goes first because it holds a raw pointer to the shape.
void Collider::OnDestroy() {
  _object.reset();
  _shape.reset();
}

void Collider::ShapeChanged() {
  // Copied before the removal, since the world maintains the flag and it decides whether to add
  // the collider back.
  const bool inWorld = _inWorld;
  if (inWorld) PhysicsWorld::Get().RemoveCollider(*this);
  _shape.reset();  // rebuilt on the way in
  if (inWorld) PhysicsWorld::Get().AddCollider(*this);
}

Bounds Collider::GetBounds() const {
  const physics::Pose pose = PhysicsWorld::ShapePose(*this, transform().LocalToWorldMatrix());
  std::unique_ptr<btCollisionShape> temporary;
  const btCollisionShape* shape = _shape.get();
  // The kept shape fits only the scale it was built for; otherwise a temporary one is measured and
  // the kept one stays untouched.
  if (!shape || pose.scale != _shapeScale) {
    temporary = Geometry(pose.scale).CreateShape();
    shape = temporary.get();
  }
  btVector3 min, max;
  shape->getAabb(physics::ToBt(pose.position, pose.rotation), min, max);
  const glm::vec3 lo = physics::ToGlm(min), hi = physics::ToGlm(max);
  return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

glm::vec3 Collider::ClosestPoint(glm::vec3 position) const {
  const physics::Pose pose = PhysicsWorld::ShapePose(*this, transform().LocalToWorldMatrix());
  // Only position and rotation are undone here, because Geometry already includes the scale.
  const glm::vec3 local = glm::inverse(pose.rotation) * (position - pose.position);
  return pose.position + pose.rotation * Geometry(pose.scale).ClosestPoint(local);
}

glm::vec3 Collider::ClosestPointOnBounds(glm::vec3 position) const {
  return GetBounds().ClosestPoint(position);
}

}  // namespace engine
