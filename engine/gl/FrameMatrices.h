#pragma once

#include <glm/glm.hpp>

namespace engine {
class Camera;
}

namespace engine::gl {

// The matrices a frame is drawn with, for a picture of width x height pixels: GL's clip space,
// clip = Projection * View * world. Whoever draws on top of the world (world labels) uses the
// same ones so it lines up.
glm::mat4 ViewMatrix(const Camera& camera);
glm::mat4 ProjectionMatrix(const Camera& camera, int width, int height);

// The eight corners of the camera's view between the distances nearDistance and farDistance
// in front of it (world units): near four first, each as bottom-left, bottom-right, top-right,
// top-left.
struct FrustumSlice {
  glm::vec3 corners[8];
};
FrustumSlice ViewSlice(const Camera& camera, float aspect, float nearDistance, float farDistance);

}  // namespace engine::gl
