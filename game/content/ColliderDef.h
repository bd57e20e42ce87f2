#pragma once

#include <glm/glm.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

enum class ShapeKind { Box, Sphere, Capsule };

// A solid collider, sized the way the meshes are: by its extents in world units. A box's
// size is its edges; a sphere's is its diameter on every axis; a capsule's is its diameter
// (x and z) and its height end to end (y), standing along Y. The check keeps spheres round
// and capsules circular.
struct ColliderDef {
  ShapeKind shape = ShapeKind::Capsule;
  glm::vec3 size{1.f};
  glm::vec3 center{0.f};  // from the origin of the object that carries it

  // The engine's settings for the shape, solid (not a trigger).
  engine::BoxColliderSettings Box() const { return {size, center, false}; }
  engine::SphereColliderSettings Sphere() const { return {size.x * 0.5f, center, false}; }
  engine::CapsuleColliderSettings Capsule() const {
    return {size.x * 0.5f, size.y, engine::CapsuleAxis::Y, center, false};
  }
};
