/*
 * Turns a collider description into the matching engine component, reading only the accessor that
 * belongs to its shape.
 */
#include "game/templates/AddCollider.h"

#include "engine/core/SceneObject.h"

engine::Collider& AddCollider(engine::SceneObject& object, const ColliderDef& collider) {
  switch (collider.shape) {
    case ShapeKind::Box:
      return object.AddComponent<engine::BoxCollider>(collider.Box());
    case ShapeKind::Sphere:
      return object.AddComponent<engine::SphereCollider>(collider.Sphere());
    case ShapeKind::Capsule:
      // Capsules leave the switch for the return below.
      break;
  }
  return object.AddComponent<engine::CapsuleCollider>(collider.Capsule());
}
