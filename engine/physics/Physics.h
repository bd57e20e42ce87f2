#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/core/Ray.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// The physics world's queries and settings. Casts see the world as of the last physics step
// plus colliders enabled since; a transform moved by code since the step is seen after the
// next step or SyncTransforms(). Main thread only; settings are reset between tests.
class Physics {
 public:
  // Longer casts (an infinite one included) are cut to this, in world units.
  static constexpr float kMaxRayDistance = 10000.f;

  static glm::vec3 Gravity();  // units/s², default (0, -9.81, 0)
  static void SetGravity(glm::vec3 gravity);

  // The nearest hit within maxDistance on a layer of the mask. The ray's direction must be
  // of unit length. Allocates nothing.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kMaxRayDistance,
                      LayerMask mask = LayerMask::DefaultRaycast());
  // Every hit, nearest first (a body made of several colliders gives one hit per collider).
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kMaxRayDistance,
                                            LayerMask mask = LayerMask::DefaultRaycast());
  // The nearest results.size() hits into the caller's buffer, nearest first; returns how
  // many. Allocates nothing.
  static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results,
                             float maxDistance = kMaxRayDistance,
                             LayerMask mask = LayerMask::DefaultRaycast());

  // Whether casts hit trigger colliders; default true.
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  // The layer collision matrix (every pair meets by default); it decides contacts and
  // trigger overlaps. Layers outside 0 to 31 are refused with std::invalid_argument.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  // Hands every transform moved by code to the physics world now, before the next step.
  static void SyncTransforms();
};

}  // namespace engine
