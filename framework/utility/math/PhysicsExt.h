#pragma once

#include <glm/glm.hpp>
#include <span>

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace Utility {

class PhysicsExt {
 public:
  PhysicsExt() = delete;

  // Every hit on the segment from pointA to pointB (on a layer of layerMask), nearest first,
  // into the caller's buffer; returns how many were written. Allocates nothing. Equal points
  // make no segment and hit nothing.
  static int LinecastNonAlloc(glm::vec3 pointA, glm::vec3 pointB,
                              std::span<engine::RaycastHit> raycastHits,
                              engine::LayerMask layerMask);
};

}  // namespace Utility
