#pragma once

#include "game/content/ColliderDef.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

// Puts the solid collider the description names on `object`.
engine::Collider& AddCollider(engine::SceneObject& object, const ColliderDef& collider);
