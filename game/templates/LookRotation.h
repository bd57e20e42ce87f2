#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The rotation that turns an object's forward (+Z) towards `direction`, keeping +Y up: how
// cameras are aimed from a position and the point they look at. `direction` must not be zero
// or straight up or down.
inline glm::quat LookRotation(glm::vec3 direction) {
  return glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.f, 1.f, 0.f));
}
