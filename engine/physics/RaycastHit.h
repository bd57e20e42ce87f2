#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// One hit of a ray cast. The pointers are valid until the collider is destroyed: read them
// in the frame of the cast, keep a Weak to hold on longer.
struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's rigid body, or nullptr
  // The rigid body's transform when the collider belongs to one (a body's model collider
  // answers with the body), else the collider's own.
  Transform* transform = nullptr;
  glm::vec3 point{0.f};   // world position of the hit
  glm::vec3 normal{0.f};  // unit surface normal at the hit, in world space
  float distance = 0.f;   // from the ray's origin, world units
};

}  // namespace engine
