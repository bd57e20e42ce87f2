/*
 * Checks how the scene's mesh renderers become draws: which instances are kept, how they are
 * grouped and in what order they come. All cases but one place parts through the fixture, pass
 * RenderWorld's renderers to Build and read two results that belong together: Batches, the draws
 * in order, and Instances, one flat array in which a batch covers count entries starting at first.
 * Parts reach Build through the current scene, so they have to be placed before it runs. The
 * remaining case resolves a single renderer without Build.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <optional>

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
  // Creates a new scene object on every call, so parts add up within a case unless it deactivates
  // them. Calls given the same pointer share one material, which the grouping cases rely on.
  MeshRenderer& Make(PrimitiveMesh mesh, std::shared_ptr<Material> material, glm::vec3 at) {
    auto& object = engine::Scene::Current().CreateObject("part");
    object.transform().SetPosition(at);
    return object.AddComponent<MeshRenderer>(
        engine::MeshRendererDesc{.mesh = mesh, .materials = {std::move(material)}});
  }
  // Every call makes a separate material, even for equal colours. With alpha 1 the default queue
  // of 2000 counts as opaque, while a queue of 3000 makes even a solid colour transparent.
  static std::shared_ptr<Material> Paint(glm::vec4 color, int queue = 2000) {
    return std::make_shared<Material>(MaterialDesc{.color = color, .renderQueue = queue});
  }
  MeshBatches batches;
};

TEST_F(MeshBatchesTest, OneDrawPerMeshWhateverTheMaterialsAndThoseGroupedWithin) {
  const auto red = Paint({1, 0, 0, 1}), blue = Paint({0, 0, 1, 1});
  Make(PrimitiveMesh::Box, red, {0, 0, 0});
  Make(PrimitiveMesh::Sphere, red, {1, 0, 0});
  // The blue box is placed between the red ones: kept in placement order the batch would read red,
  // blue, red, and its middle entry would match neither neighbour.
  Make(PrimitiveMesh::Box, blue, {2, 0, 0});
  Make(PrimitiveMesh::Box, red, {3, 0, 0});
  batches.Build(engine::RenderWorld::MeshRenderers(), {});

  ASSERT_EQ(batches.Batches().size(), 2u);
  // Stays 0 if no box batch turns up, so the last check fails instead of the loop passing without
  // having tested anything.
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
  // Only the emission is set here, so one instance shows both paths: a value taken from the block
  // and one falling back to the material.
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
  batches.Build(engine::RenderWorld::MeshRenderers(), {});

  ASSERT_EQ(batches.Instances().size(), 3u);
  ASSERT_EQ(batches.Batches().size(), 2u);
  EXPECT_FALSE(batches.Batches()[0].transparent);
  EXPECT_TRUE(batches.Batches()[1].transparent);
  // Column 3 of a model matrix holds the translation. Entry 0 is the opaque box, so the blended
  // ones start at 1 and run 9, then 2: blending needs what lies behind to be drawn already.
  EXPECT_EQ(batches.Instances()[1].model[3].z, 9.f);
  EXPECT_EQ(batches.Instances()[2].model[3].z, 2.f);
}

TEST_F(MeshBatchesTest, OpaqueBatchesAndTheirInstancesGoFrontToBack) {
  const auto red = Paint({1, 0, 0, 1}), blue = Paint({0, 0, 1, 1});
  // Placed farthest first, so the ascending depths expected below cannot come from placement
  // order.
  for (float z : {9.f, 7.f, 3.f}) Make(PrimitiveMesh::Box, red, {0, 0, z});
  Make(PrimitiveMesh::Box, blue, {0, 0, 5});
  Make(PrimitiveMesh::Box, blue, {0, 0, 8});
  Make(PrimitiveMesh::Sphere, red, {0, 0, 1});
  batches.Build(engine::RenderWorld::MeshRenderers(), {});

  ASSERT_EQ(batches.Batches().size(), 2u);
  EXPECT_EQ(batches.Batches()[0].mesh, PrimitiveMesh::Sphere) << "it has the nearest instance";
  std::vector<float> boxes;
  // Skips the sphere's single entry. Boxes of one material stay together even against pure depth
  // order: red's 7 and 9 come before blue's 5, because a group ranks by its nearest member, 3
  // against 5.
  for (const auto& instance : batches.Instances().subspan(1)) boxes.push_back(instance.model[3].z);
  EXPECT_EQ(boxes, (std::vector<float>{3, 7, 9, 5, 8})) << "red has the nearest box";
}

TEST_F(MeshBatchesTest, TheGroundPlaneComesAfterTheOpaqueWorldAndBeforeTheTransparent) {
  Make(PrimitiveMesh::Box, Paint({1, 1, 1, 0.5f}), {0, 0, 4});
  Make(PrimitiveMesh::Sphere, Paint({1, 0, 0, 1}), {0, 0, 2});
  Make(PrimitiveMesh::Quad, Paint({0, 0, 1, 1}, 1000), {0, 0, 3});  // a background queue too
  const engine::gl::MeshInstance ground;
  batches.Build(engine::RenderWorld::MeshRenderers(), {}, {&ground, 1});

  // Two opaque draws, the ground, then the see-through box. The sphere and the quad take places 0
  // and 1, and the case leaves their mutual order open.
  ASSERT_EQ(batches.Batches().size(), 4u);
  const auto& plane = batches.Batches()[2];
  EXPECT_EQ(plane.mesh, PrimitiveMesh::Plane);
  EXPECT_FALSE(plane.castsShadow);
  EXPECT_FALSE(plane.transparent);
  EXPECT_FALSE(batches.Batches()[1].transparent);
  EXPECT_TRUE(batches.Batches()[3].transparent);
}

// A pass drops what lies outside its view and gives each round instance the detail its size
// in the picture needs. The view: from the origin along +Z, 60 degrees high, 1000 pixels
// tall, so a unit sphere's radius (0.5) spans about 433 / distance pixels.
TEST_F(MeshBatchesTest, APassKeepsWhatItSeesAtTheDetailItsSizeNeeds) {
  // The aspect is 1, so at depth z the view reaches z * tan(30°) to each side, about 5.77 at depth
  // 10. A unit sphere at x = 20 is well outside, while a box of size 3 centred at x = 7 starts at
  // 5.5 and still shows.
  const glm::mat4 clip = glm::perspective(glm::radians(60.f), 1.f, 0.1f, 200.f) *
                         glm::lookAt(glm::vec3(0.f), {0, 0, 1}, {0, 1, 0});
  struct Case {
    const char* name;
    PrimitiveMesh mesh;
    glm::vec3 at;
    glm::vec3 scale;
    std::optional<int> detail;  // none: left out
  };
  // Worked sizes: the unit spheres at 10, 30 and 80 span about 43, 14 and 5 pixels of radius,
  // giving levels 0, 1 and 2. The thin capsule's radius of 0.15 spans 13 pixels, level 1; the
  // large cylinder's radius of 5 still spans 54 at distance 80, level 0.
  const Case cases[] = {
      {"near: the finest", PrimitiveMesh::Sphere, {0, 0, 10}, glm::vec3(1), 0},
      {"farther: coarser", PrimitiveMesh::Sphere, {0, 0, 30}, glm::vec3(1), 1},
      {"far: the coarsest", PrimitiveMesh::Sphere, {0, 0, 80}, glm::vec3(1), 2},
      {"a thin capsule goes by its width, not its length",
       PrimitiveMesh::Capsule,
       {0, 0, 10},
       {0.3f, 3.f, 0.3f},
       1},
      {"a large one far off stays fine", PrimitiveMesh::Cylinder, {0, 0, 80}, glm::vec3(10), 0},
      {"around the eye: the finest", PrimitiveMesh::Capsule, {0, 0, 0.2f}, glm::vec3(1), 0},
      {"a flat mesh far off", PrimitiveMesh::Box, {0, 0, 150}, glm::vec3(1), 0},
      {"behind the eye", PrimitiveMesh::Sphere, {0, 0, -3}, glm::vec3(1), std::nullopt},
      {"beside the view", PrimitiveMesh::Sphere, {20, 0, 10}, glm::vec3(1), std::nullopt},
      {"past the far plane", PrimitiveMesh::Box, {0, 0, 205}, glm::vec3(1), std::nullopt},
      {"its centre outside, its edge in", PrimitiveMesh::Box, {7, 0, 10}, glm::vec3(3), 0},
  };
  for (const Case& c : cases) {
    auto& renderer = Make(c.mesh, Paint({1, 1, 1, 1}), c.at);
    renderer.transform().SetLocalScale(c.scale);
    // The same batches object is rebuilt for each case, so the cases expecting nothing also show
    // that Build drops the previous result.
    batches.Build(engine::RenderWorld::MeshRenderers(), {.viewProjection = clip, .height = 1000.f});
    if (c.detail) {
      ASSERT_EQ(batches.Batches().size(), 1u) << c.name;
      EXPECT_EQ(batches.Batches()[0].detail, *c.detail) << c.name;
    } else {
      EXPECT_TRUE(batches.Batches().empty()) << c.name;
    }
    // Takes the part out of the following cases; left active, it would add to their batches and
    // break the expected counts.
    renderer.sceneObject().SetActive(false);
  }
}

// Spheres of two sizes in one view fall into two draws, each at its own detail.
TEST_F(MeshBatchesTest, InstancesOfOneMeshAtTwoDetailsDrawApart) {
  const glm::mat4 clip = glm::perspective(glm::radians(60.f), 1.f, 0.1f, 200.f) *
                         glm::lookAt(glm::vec3(0.f), {0, 0, 1}, {0, 1, 0});
  const auto white = Paint({1, 1, 1, 1});
  Make(PrimitiveMesh::Sphere, white, {0, 0, 5});
  Make(PrimitiveMesh::Sphere, white, {0, 0, 100});
  Make(PrimitiveMesh::Sphere, white, {1, 0, 5});
  batches.Build(engine::RenderWorld::MeshRenderers(), {.viewProjection = clip, .height = 1000.f});
  ASSERT_EQ(batches.Batches().size(), 2u);
  // The two spheres at depth 5 span about 87 pixels of radius and share a draw at level 0; the one
  // at depth 100 spans about 4 and gets level 2.
  EXPECT_EQ(batches.Batches()[0].detail, 0);
  EXPECT_EQ(batches.Batches()[0].count, 2);
  EXPECT_EQ(batches.Batches()[1].detail, 2);
}

// The shadow map's pass: only what casts (no see-through parts, no ground), inside the light's
// box, the detail by the map's texels (an orthographic view: the same at every distance).
TEST_F(MeshBatchesTest, TheCastersPassTakesOpaqueCastersInTheLightsBox) {
  // The box is 20 units high over 1024 texels, 51.2 texels per unit, so a radius of 0.5 covers
  // 25.6. Depth runs from -50 to 50 along the view, which keeps the sphere at z = 40 inside.
  const glm::mat4 light = glm::ortho(-10.f, 10.f, -10.f, 10.f, -50.f, 50.f);
  Make(PrimitiveMesh::Sphere, Paint({1, 1, 1, 1}), {0, 0, 40});
  Make(PrimitiveMesh::Sphere, Paint({1, 1, 1, 1}), {30, 0, 0});  // outside the box
  Make(PrimitiveMesh::Box, Paint({1, 1, 1, 0.5f}), {0, 0, 0});
  const engine::gl::MeshInstance ground;
  batches.Build(engine::RenderWorld::MeshRenderers(),
                {.viewProjection = light, .height = 1024.f, .castersOnly = true}, {&ground, 1});
  ASSERT_EQ(batches.Batches().size(), 1u);
  EXPECT_EQ(batches.Batches()[0].mesh, PrimitiveMesh::Sphere);
  EXPECT_EQ(batches.Batches()[0].count, 1);
  EXPECT_EQ(batches.Batches()[0].detail, 0) << "25.6 texels across its radius";
}

}  // namespace
