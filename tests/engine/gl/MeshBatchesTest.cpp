#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/gl/MeshBatches.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ShaderProperty.h"
#include "tests/support/HostedTest.h"

namespace {

using engine::Material;
using engine::MaterialDesc;
using engine::MeshRenderer;
using engine::PrimitiveMesh;
using engine::gl::MeshBatches;

class MeshBatchesTest : public testsupport::HostedTest {
 protected:
  MeshRenderer& Make(PrimitiveMesh mesh, std::shared_ptr<Material> material, glm::vec3 at) {
    auto& object = engine::Scene::Current().CreateObject("part");
    object.transform().SetPosition(at);
    return object.AddComponent<MeshRenderer>(
        engine::MeshRendererDesc{.mesh = mesh, .materials = {std::move(material)}});
  }
  static std::shared_ptr<Material> Paint(glm::vec4 color, int queue = 2000) {
    return std::make_shared<Material>(MaterialDesc{.color = color, .renderQueue = queue});
  }
  MeshBatches batches;
};

TEST_F(MeshBatchesTest, OneDrawPerMeshWhateverTheMaterialsAndThoseGroupedWithin) {
  const auto red = Paint({1, 0, 0, 1}), blue = Paint({0, 0, 1, 1});
  Make(PrimitiveMesh::Box, red, {0, 0, 0});
  Make(PrimitiveMesh::Sphere, red, {1, 0, 0});
  Make(PrimitiveMesh::Box, blue, {2, 0, 0});
  Make(PrimitiveMesh::Box, red, {3, 0, 0});
  batches.Build(engine::RenderWorld::MeshRenderers(), glm::vec3(0.f));

  ASSERT_EQ(batches.Batches().size(), 2u);
  int boxes = 0;
  for (const auto& batch : batches.Batches())
    if (batch.mesh == PrimitiveMesh::Box) {
      boxes = batch.count;
      // Same material next to each other: red, red, blue or blue, red, red.
      const auto colors = batches.Instances().subspan(std::size_t(batch.first), 3);
      EXPECT_TRUE(colors[1].color == colors[0].color || colors[1].color == colors[2].color);
    }
  EXPECT_EQ(boxes, 3);
}

TEST_F(MeshBatchesTest, PropertyBlockOverridesTheMaterialsColours) {
  auto& renderer = Make(PrimitiveMesh::Box, Paint({1, 0, 0, 1}), {0, 0, 0});
  engine::MaterialPropertyBlock block;
  block.SetColor(engine::ShaderProperty::EmissionColorId(), {0.5f, 0.5f, 0.f, 1.f});
  renderer.SetPropertyBlock(block);
  const auto instance = engine::gl::ResolveInstance(renderer);
  EXPECT_EQ(instance.color, glm::vec4(1, 0, 0, 1)) << "not in the block: the material's";
  EXPECT_EQ(instance.emission, glm::vec4(0.5f, 0.5f, 0.f, 1.f));
}

TEST_F(MeshBatchesTest, TransparentAfterOpaqueFarthestFirstAndInvisibleLeftOut) {
  Make(PrimitiveMesh::Box, Paint({1, 1, 1, 0.5f}), {0, 0, 2});  // see-through by its alpha
  Make(PrimitiveMesh::Box, Paint({1, 1, 1, 1}, 3000), {0, 0, 9});
  Make(PrimitiveMesh::Box, Paint({1, 1, 1, 1}), {0, 0, 5});
  Make(PrimitiveMesh::Box, Paint({1, 1, 1, 0}), {0, 0, 1});  // draws nothing
  batches.Build(engine::RenderWorld::MeshRenderers(), glm::vec3(0.f));

  ASSERT_EQ(batches.Instances().size(), 3u);
  ASSERT_EQ(batches.Batches().size(), 2u);
  EXPECT_FALSE(batches.Batches()[0].transparent);
  EXPECT_TRUE(batches.Batches()[1].transparent);
  EXPECT_EQ(batches.Instances()[1].model[3].z, 9.f);
  EXPECT_EQ(batches.Instances()[2].model[3].z, 2.f);
}

TEST_F(MeshBatchesTest, OpaqueBatchesAndTheirInstancesGoFrontToBack) {
  const auto red = Paint({1, 0, 0, 1}), blue = Paint({0, 0, 1, 1});
  for (float z : {9.f, 7.f, 3.f}) Make(PrimitiveMesh::Box, red, {0, 0, z});
  Make(PrimitiveMesh::Box, blue, {0, 0, 5});
  Make(PrimitiveMesh::Box, blue, {0, 0, 8});
  Make(PrimitiveMesh::Sphere, red, {0, 0, 1});
  batches.Build(engine::RenderWorld::MeshRenderers(), glm::vec3(0.f));

  ASSERT_EQ(batches.Batches().size(), 2u);
  EXPECT_EQ(batches.Batches()[0].mesh, PrimitiveMesh::Sphere) << "it has the nearest instance";
  std::vector<float> boxes;
  for (const auto& instance : batches.Instances().subspan(1)) boxes.push_back(instance.model[3].z);
  EXPECT_EQ(boxes, (std::vector<float>{3, 7, 9, 5, 8})) << "red has the nearest box";
}

TEST_F(MeshBatchesTest, TheGroundPlaneComesAfterTheOpaqueWorldAndBeforeTheTransparent) {
  Make(PrimitiveMesh::Box, Paint({1, 1, 1, 0.5f}), {0, 0, 4});
  Make(PrimitiveMesh::Sphere, Paint({1, 0, 0, 1}), {0, 0, 2});
  Make(PrimitiveMesh::Quad, Paint({0, 0, 1, 1}, 1000), {0, 0, 3});  // a background queue too
  const engine::gl::MeshInstance ground;
  batches.Build(engine::RenderWorld::MeshRenderers(), glm::vec3(0.f), {&ground, 1});

  ASSERT_EQ(batches.Batches().size(), 4u);
  const auto& plane = batches.Batches()[2];
  EXPECT_EQ(plane.mesh, PrimitiveMesh::Plane);
  EXPECT_FALSE(plane.castsShadow);
  EXPECT_FALSE(plane.transparent);
  EXPECT_FALSE(batches.Batches()[1].transparent);
  EXPECT_TRUE(batches.Batches()[3].transparent);
}

}  // namespace
