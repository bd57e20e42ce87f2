#pragma once

#include <glm/glm.hpp>

#include "engine/gl/FrameMatrices.h"

namespace engine::gl {

// The directional light's view of the part of the world that casts visible shadows: an
// orthographic box around a sphere that holds the given slice of the camera's view, looking
// along the light. Its centre moves in whole shadow-map texels, so standing shadows do not
// shimmer as the camera glides. `reach` is how far behind the slice (towards the light)
// casters still count, world units.
glm::mat4 FitShadow(const FrustumSlice& slice, glm::vec3 lightDirection, int mapSize, float reach);

}  // namespace engine::gl
