#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// What a camera shows: where it stands, where it looks (+Z forward) and its vertical field of
// view in degrees. Virtual cameras ask for one; the camera brain blends between two.
struct CameraState {
  glm::vec3 position{0.f};
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};
  float fieldOfView = 60.f;

  // weight 0 is a, 1 is b; rotations take the shorter way round.
  static CameraState Lerp(const CameraState& a, const CameraState& b, float weight) {
    return {glm::mix(a.position, b.position, weight), glm::slerp(a.rotation, b.rotation, weight),
            glm::mix(a.fieldOfView, b.fieldOfView, weight)};
  }
};

}  // namespace engine
