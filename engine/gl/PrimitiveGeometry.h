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

// The round meshes (sphere, capsule, cylinder) come in levels of detail, 0 the finest; the
// others are the same at every level.
constexpr int kDetailLevels = 3;
bool IsRound(PrimitiveMesh mesh);
// Of the least sphere about the origin that holds the mesh, at unit scale.
float BoundingRadius(PrimitiveMesh mesh);

// The coarsest level that still looks smooth where the mesh's round cross-section spans
// `radiusOnScreen` pixels from its axis; 0 for a mesh that is not round.
int DetailFor(PrimitiveMesh mesh, float radiusOnScreen);

Geometry BuildGeometry(PrimitiveMesh mesh, int detail = 0);

}  // namespace engine::gl
