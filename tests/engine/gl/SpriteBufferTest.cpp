/*
 * Checks the quads that SpriteBuffer builds from particle systems and trails by reading its
 * vertices and indices back. Each test puts a component on an object in the current scene, feeds
 * it to the fixture's buffer together with one fixed camera facing, and measures distances between
 * quad corners. Add calls append to the buffer until Clear() empties it, so a test that fills it
 * twice has to clear in between.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/gl/SpriteBuffer.h"
#include "tests/support/HostedTest.h"

namespace {

using engine::gl::Facing;
using engine::gl::SpriteBuffer;

class SpriteBufferTest : public testsupport::HostedTest {
 protected:
  SpriteBuffer sprites;
  // The axes match world X and Y, so a quad's width can be read as a plain difference in x and its
  // height as one in y.
  Facing facing{{0, 0, -10}, {1, 0, 0}, {0, 1, 0}};  // a camera looking along +Z
};

TEST_F(SpriteBufferTest, ParticlesAreQuadsOfTheirSizeFacingTheCameraWhereverTheirSpace) {
  for (const auto space : {engine::ParticleSpace::World, engine::ParticleSpace::Local}) {
    auto& object = engine::Scene::Current().CreateObject("sparks");
    object.transform().SetPosition({5, 0, 0});
    auto& system = object.AddComponent<engine::ParticleSystem>(
        engine::ParticleSystemDesc{.startSpeed = {0, 0},
                                   .startSize = {0.4f, 0.4f},
                                   .shape = engine::ParticleShape::Sphere,
                                   .space = space});
    system.Emit(3);
    // Both passes share the fixture's buffer; without this the second would find 24 vertices
    // instead of 12.
    sprites.Clear();
    sprites.AddParticles(system, facing);
    // Three particles give 3 x 4 corners and 3 x 6 indices, two triangles per quad.
    ASSERT_EQ(sprites.Vertices().size(), 12u);
    ASSERT_EQ(sprites.Indices().size(), 18u);
    const auto v = sprites.Vertices();
    // Corner 1 lies across the width from corner 0, corner 3 across the height and corner 2
    // diagonally opposite, so the midpoint of 0 and 2 is the centre.
    EXPECT_NEAR(v[1].position.x - v[0].position.x, 0.4f, 1e-5f);
    EXPECT_NEAR(v[3].position.y - v[0].position.y, 0.4f, 1e-5f);
    EXPECT_NEAR(v[0].position.z, v[2].position.z, 1e-5f) << "flat towards the camera";
    // Emitted at the object: the quad's centre is there in either space.
    EXPECT_NEAR((v[0].position.x + v[2].position.x) * 0.5f, 5.f, 1e-4f);
  }
}

TEST_F(SpriteBufferTest, TrailRunsFromItsOldestPointToTheHeadNarrowingWithAge) {
  auto& object = engine::Scene::Current().CreateObject("trail");
  auto& trail = object.AddComponent<engine::TrailRenderer>(
      engine::TrailRendererDesc{.time = 1.f, .startWidth = 0.4f, .endWidth = 0.f});
  trail.AddPosition({0, 0, 0}, 0.f);
  trail.AddPosition({1, 0, 0}, 0.5f);
  // At time 0.5 the first point is 0.5 s old out of 1 s, so its width is half way from 0.4 to 0,
  // which is 0.2; the second point has age 0.
  sprites.AddTrail(trail, {2, 0, 0}, 0.5f, facing);

  ASSERT_EQ(sprites.Vertices().size(), 8u) << "one quad per segment: head to new, new to old";
  const auto v = sprites.Vertices();
  // The newest segment: from the point laid at 0.5 s (width 0.4) to the head (width 0.4).
  EXPECT_NEAR(glm::distance(v[1].position, v[2].position), 0.4f, 1e-5f);
  // The oldest point is half way through its life: half the width.
  EXPECT_NEAR(glm::distance(v[4].position, v[7].position), 0.2f, 1e-5f);
  EXPECT_NEAR(v[1].position.x, v[2].position.x, 1e-5f) << "widened across the view";
  EXPECT_NEAR(v[1].position.z, v[2].position.z, 1e-5f) << "widened across the view";
}

TEST_F(SpriteBufferTest, KeepsItsStorageSoAWarmFrameAllocatesNothing) {
  auto& object = engine::Scene::Current().CreateObject("sparks");
  auto& system = object.AddComponent<engine::ParticleSystem>();
  system.Emit(50);
  sprites.AddParticles(system, facing);
  // An unchanged address after clearing and refilling with the same 50 particles shows that the
  // vertex storage was not reallocated.
  const auto* before = sprites.Vertices().data();
  sprites.Clear();
  sprites.AddParticles(system, facing);
  EXPECT_EQ(sprites.Vertices().data(), before);
}

}  // namespace
