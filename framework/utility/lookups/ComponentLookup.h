#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace Referencing {

// Finds the T that owns whatever was touched (a hit collider, a trigger's other side): on the
// target's own object if there is one, else on the nearest ancestor; inactive objects count.
class ComponentLookup {
 public:
  ComponentLookup() = delete;

  template <class T>
  static T* GetPhysRef(const engine::SceneObject& target) {
    return target.GetComponentInParent<T>();
  }
  template <class T>
  static T* GetPhysRef(const engine::Component& target) {
    return GetPhysRef<T>(target.sceneObject());
  }

  // The T that owns the hit's collider; nullptr for an empty hit.
  template <class T>
  static T* GetPhysRef(const engine::RaycastHit& target) {
    return target.collider ? GetPhysRef<T>(*target.collider) : nullptr;
  }

  template <class T>
  static bool TryGetPhysRef(const engine::SceneObject& target, T*& reference) {
    reference = GetPhysRef<T>(target);
    return reference != nullptr;
  }
  template <class T>
  static bool TryGetPhysRef(const engine::Component& target, T*& reference) {
    return TryGetPhysRef(target.sceneObject(), reference);
  }
};

}  // namespace Referencing
