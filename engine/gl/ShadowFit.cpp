#include "engine/gl/ShadowFit.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::gl {

glm::mat4 FitShadow(const FrustumSlice& slice, glm::vec3 lightDirection, int mapSize, float reach) {
  glm::vec3 centre(0.f);
  for (const glm::vec3& corner : slice.corners) centre += corner;
  centre /= 8.f;
  float radius = 0.f;
  for (const glm::vec3& corner : slice.corners)
    radius = std::max(radius, glm::length(corner - centre));
  radius = std::ceil(radius);  // a steady size, so the texel snap below holds from frame to frame

  const glm::vec3 dir = glm::normalize(lightDirection);
  const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::mat4 rotation = glm::lookAt(glm::vec3(0.f), dir, up);

  // Snap the centre to the texel grid in the light's own plane.
  const float texel = 2.f * radius / float(mapSize);
  glm::vec3 lightCentre = glm::vec3(rotation * glm::vec4(centre, 1.f));
  lightCentre.x = std::floor(lightCentre.x / texel) * texel;
  lightCentre.y = std::floor(lightCentre.y / texel) * texel;
  const glm::mat4 view = glm::translate(glm::mat4(1.f), -lightCentre) * rotation;
  // Light view space looks down -Z: the slice spans [-radius, radius] in depth around 0.
  const glm::mat4 projection =
      glm::ortho(-radius, radius, -radius, radius, -radius - reach, radius);
  return projection * view;
}

}  // namespace engine::gl
