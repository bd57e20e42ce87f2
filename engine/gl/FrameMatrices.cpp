/*
 * Derives a camera's view and projection matrices, and the world-space corners of a depth range of
 * its view, from its transform and lens settings.
 */
#include "engine/gl/FrameMatrices.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/Camera.h"

namespace engine::gl {

glm::mat4 ViewMatrix(const Camera& camera) { return camera.ViewMatrix(); }

glm::mat4 ProjectionMatrix(const Camera& camera, int width, int height) {
  // A picture of no height gets a square aspect instead of a division by zero.
  const float aspect = height > 0 ? float(width) / float(height) : 1.f;
  return glm::perspective(glm::radians(camera.FieldOfView()), aspect, camera.NearClipPlane(),
                          camera.FarClipPlane());
}

FrustumSlice ViewSlice(const Camera& camera, float aspect, float nearDistance, float farDistance) {
  const glm::vec3 position = camera.transform().Position();
  const glm::quat rotation = camera.transform().Rotation();
  const float tanHalf = std::tan(glm::radians(camera.FieldOfView()) * 0.5f);
  FrustumSlice slice{};
  const float distances[2] = {nearDistance, farDistance};
  for (int d = 0; d < 2; ++d) {
    // The field of view is vertical, so the width follows from the aspect: at 60 degrees, distance
    // 10 and aspect 2, h is about 5.77 and w about 11.55. Forward is the camera's +Z.
    const float h = tanHalf * distances[d];
    const float w = h * aspect;
    const glm::vec2 offsets[4] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
    for (int i = 0; i < 4; ++i)
      slice.corners[d * 4 + i] =
          position + rotation * glm::vec3(offsets[i].x, offsets[i].y, distances[d]);
  }
  return slice;
}

}  // namespace engine::gl
