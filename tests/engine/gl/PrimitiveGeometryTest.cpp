/*
 * Checks the generated primitive meshes as data, with no graphics context. The parameterised test
 * builds one mesh at one level of detail per case and examines its size, its normals and the
 * winding of its triangles. A separate test compares the levels with each other and pins the
 * on-screen radii at which DetailFor switches between them.
 */
#include <gtest/gtest.h>

#include "engine/gl/PrimitiveGeometry.h"

namespace {

using engine::PrimitiveMesh;

// A zero in extent marks a flat mesh, which also turns off the closed-mesh check in the test
// below.
struct MeshCase {
  PrimitiveMesh mesh;
  glm::vec3 extent;  // the full size along each axis
  int detail = 0;
};

class PrimitiveGeometryTest : public ::testing::TestWithParam<MeshCase> {};

// Culling keeps only triangles wound counter-clockwise from outside: a wrong winding or an
// inward normal would make a part vanish or light from the wrong side.
TEST_P(PrimitiveGeometryTest, HasItsSizeAndFacesOutward) {
  const auto geometry = engine::gl::BuildGeometry(GetParam().mesh, GetParam().detail);
  ASSERT_FALSE(geometry.indices.empty());
  // The bounds start inverted, so the first vertex replaces both. The centre is the origin, which
  // the inward check takes to lie inside every closed mesh.
  glm::vec3 low(1e9f), high(-1e9f), centre(0.f);
  for (const auto& v : geometry.vertices) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
    EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
  }
  for (int axis = 0; axis < 3; ++axis)
    EXPECT_NEAR(high[axis] - low[axis], GetParam().extent[axis], 1e-4f);
  for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
    const auto& a = geometry.vertices[geometry.indices[i]];
    const auto& b = geometry.vertices[geometry.indices[i + 1]];
    const auto& c = geometry.vertices[geometry.indices[i + 2]];
    // The cross product points to the side from which a, b, c run counter-clockwise, and its
    // length is twice the triangle's area. A near-zero length therefore means there is no
    // direction to test.
    const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    if (glm::length(face) < 1e-7f) continue;  // a pole's degenerate corner
    // Compares winding with the stored normals only: if both were flipped, the product would still
    // be positive.
    EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.f) << "triangle " << i / 3;
    // Catches that double flip by position. On a unit box's +X side the triangle's middle has x =
    // 0.5 and an outward face vector of length 1 gives 0.5, an inward one -0.5. A flat mesh has no
    // inside, so it is left out.
    if (GetParam().extent.y > 0.f && GetParam().extent.z > 0.f) {
      EXPECT_GE(glm::dot(face, (a.position + b.position + c.position) / 3.f - centre), 0.f)
          << "a closed mesh's triangle " << i / 3 << " faces inward";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMesh, PrimitiveGeometryTest,
                         ::testing::Values(MeshCase{PrimitiveMesh::Box, {1, 1, 1}},
                                           MeshCase{PrimitiveMesh::Sphere, {1, 1, 1}},
                                           MeshCase{PrimitiveMesh::Capsule, {1, 2, 1}},
                                           MeshCase{PrimitiveMesh::Cylinder, {1, 2, 1}},
                                           MeshCase{PrimitiveMesh::Plane, {10, 0, 10}},
                                           MeshCase{PrimitiveMesh::Quad, {1, 1, 0}},
                                           MeshCase{PrimitiveMesh::Sphere, {1, 1, 1}, 1},
                                           MeshCase{PrimitiveMesh::Capsule, {1, 2, 1}, 1},
                                           MeshCase{PrimitiveMesh::Cylinder, {1, 2, 1}, 1},
                                           MeshCase{PrimitiveMesh::Sphere, {1, 1, 1}, 2},
                                           MeshCase{PrimitiveMesh::Capsule, {1, 2, 1}, 2},
                                           MeshCase{PrimitiveMesh::Cylinder, {1, 2, 1}, 2}),
                         [](const ::testing::TestParamInfo<MeshCase>& mesh) {
                           // gtest needs a unique name for each parameter, and the round meshes
                           // occur at three levels, so the level is part of the name.
                           return std::string(engine::PrimitiveMeshName(mesh.param.mesh)) +
                                  "Detail" + std::to_string(mesh.param.detail);
                         });

// Each coarser level of a round mesh has fewer triangles, and the level goes by the size on
// screen: the finest near, the coarsest far; the flat meshes have one level.
TEST(PrimitiveDetailTest, CoarserLevelsForSmallerRadiiOnScreen) {
  // Stricter than merely fewer: each level must have less than half the indices of the one before.
  // Three indices make a triangle, so the same ratio holds for triangles.
  for (PrimitiveMesh mesh : {PrimitiveMesh::Sphere, PrimitiveMesh::Capsule})
    for (int detail = 1; detail < engine::gl::kDetailLevels; ++detail)
      EXPECT_LT(engine::gl::BuildGeometry(mesh, detail).indices.size(),
                engine::gl::BuildGeometry(mesh, detail - 1).indices.size() / 2)
          << engine::PrimitiveMeshName(mesh) << " at level " << detail;
  struct Case {
    PrimitiveMesh mesh;
    float radius;  // pixels
    int detail;
  };
  // The pairs sit on either side of each switch: 24 pixels is still level 0 and 23 is level 1, 8
  // is still level 1 and 7 is level 2. A radius of 0 is valid and gives the coarsest level.
  const Case cases[] = {
      {PrimitiveMesh::Capsule, 200.f, 0}, {PrimitiveMesh::Capsule, 24.f, 0},
      {PrimitiveMesh::Capsule, 23.f, 1},  {PrimitiveMesh::Sphere, 8.f, 1},
      {PrimitiveMesh::Sphere, 7.f, 2},    {PrimitiveMesh::Cylinder, 0.f, 2},
      {PrimitiveMesh::Box, 1.f, 0},       {PrimitiveMesh::Plane, 1.f, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::gl::DetailFor(c.mesh, c.radius), c.detail)
        << engine::PrimitiveMeshName(c.mesh) << " " << c.radius << " px";
}

}  // namespace
