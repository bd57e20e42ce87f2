#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/PrimitiveMesh.h"

namespace engine::gl {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
};

// A primitive mesh's triangles at the sizes PrimitiveMesh names. Triangles wind
// counter-clockwise seen from outside in the world's axes, with normals pointing out.
struct Geometry {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint16_t> indices;
};

Geometry BuildGeometry(PrimitiveMesh mesh);

}  // namespace engine::gl
