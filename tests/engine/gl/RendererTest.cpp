#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/gl/Renderer.h"
#include "engine/render/DebugLines.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderLook.h"
#include "engine/render/RenderWorld.h"
#include "tests/engine/gl/OffscreenGl.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/HostedTest.h"

namespace {

using engine::PrimitiveMesh;

constexpr int kWidth = 96, kHeight = 128;

struct Rgb {
  int r, g, b;
};

// Each case draws into its own offscreen context on Mesa's software renderer; without EGL or
// GL it is skipped with the reason, never passed.
class RendererTest : public testsupport::HostedTest {
 protected:
  void SetUp() override {
    HostedTest::SetUp();
    std::string whyNot;
    gl = testsupport::OffscreenGl::Make(kWidth, kHeight, whyNot);
    // Skipping returns from SetUp here, leaving renderer and camera null. The test body is then
    // not run, but TearDown is, and it copes because resetting an empty pointer does nothing.
    if (!gl) GTEST_SKIP() << "no offscreen OpenGL 3.3 here: " << whyNot;
    renderer = std::make_unique<engine::gl::Renderer>();
    engine::Screen::SetSize(kWidth,
                            kHeight);  // the camera's own screen mapping matches the picture
    engine::RenderLookSettings look;
    look.groundVisible = false;  // each case shows only what it places
    engine::RenderLook::Set(look);
    auto& eye = engine::Scene::Current().CreateObject("Main Camera");
    eye.transform().SetPosition({0, 0, -5});  // looking along +Z at the origin
    camera = &eye.AddComponent<engine::Camera>();
  }
  // The renderer goes before the context, so that GL objects it frees still have a context to be
  // freed in; the scene's fixture goes last.
  void TearDown() override {
    renderer.reset();
    gl.reset();
    HostedTest::TearDown();
  }

  // Gives each object a material of its own, so two calls with the same colour still make two
  // materials.
  engine::MeshRenderer& Place(PrimitiveMesh mesh, glm::vec4 color, glm::vec3 at,
                              glm::vec3 scale = glm::vec3(1.f)) {
    auto& object = engine::Scene::Current().CreateObject("part");
    object.transform().SetPosition(at);
    object.transform().SetLocalScale(scale);
    auto material = std::make_shared<engine::Material>(engine::MaterialDesc{.color = color});
    return object.AddComponent<engine::MeshRenderer>(
        engine::MeshRendererDesc{.mesh = mesh, .materials = {material}});
  }

  // Draws a frame and reads the pixel at (x, y), top-left origin; also saved where asked.
  void Draw() {
    renderer->DrawFrame(kWidth, kHeight);
    pixels = gl->ReadPixels();
    if (const char* folder = std::getenv("KNOCKLINE_GL_TEST_IMAGES"))
      gl->WritePng(std::string(folder) + "/" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
  }
  Rgb At(int x, int y) const {
    const std::size_t i = (std::size_t(y) * kWidth + std::size_t(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  Rgb AtWorld(glm::vec3 world) const {
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    return At(int(screen.x), kHeight - 1 - int(screen.y));
  }
  std::pair<Rgb, Rgb> DrawSlabOverFloor(float floorAlpha);
  static int Encoded(float linear) {  // what the shaders write for a linear value
    return int(std::lround(std::sqrt(linear) * 255.f));
  }

  // Declared before the renderer, so it is also destroyed after it.
  std::unique_ptr<testsupport::OffscreenGl> gl;
  std::unique_ptr<engine::gl::Renderer> renderer;
  engine::Camera* camera = nullptr;
  std::vector<std::uint8_t> pixels;
};

TEST_F(RendererTest, ARedCubeInFrontOfTheCameraMakesRedPixelsInTheMiddleAndSkyAround) {
  Place(PrimitiveMesh::Box, {0.8f, 0.05f, 0.05f, 1.f}, {0, 0, 0});
  Draw();
  const Rgb middle = At(kWidth / 2, kHeight / 2);
  EXPECT_GT(middle.r, 100);
  // Unlit, the cube's colour would encode to 228 red and 57 green; the margin of 60 leaves room
  // for shading.
  EXPECT_GT(middle.r, middle.g + 60);
  EXPECT_GT(middle.r, middle.b + 60);
  const Rgb corner = At(2, 2);
  EXPECT_GT(corner.b, corner.r) << "the sky around it is blue";
  EXPECT_EQ(renderer->LastFrameStats().meshInstances, 1);
}

TEST_F(RendererTest, FogTurnsTheFarIntoTheFogColour) {
  // Starts from the current look so that the hidden ground set in SetUp is kept.
  engine::RenderLookSettings look = engine::RenderLook::Get();
  look.fogColor = {1.f, 0.f, 1.f};
  look.fogStart = 20.f;
  look.fogEnd = 60.f;
  engine::RenderLook::Set(look);
  Place(PrimitiveMesh::Box, {0.1f, 0.8f, 0.1f, 1.f}, {-1.5f, 0, 0});                  // near: green
  Place(PrimitiveMesh::Box, {0.1f, 0.8f, 0.1f, 1.f}, {30, 0, 100}, glm::vec3(40.f));  // far
  Draw();
  // Samples the front faces. The near one is at z = -0.5, 4.5 ahead of the camera and short of the
  // fog's start; the far one, half of 40 in front of z = 100, is 85 ahead and past its end at 60.
  // Full fog hides the lighting, so the far colour is exact.
  const Rgb near = AtWorld({-1.5f, 0, -0.5f});
  EXPECT_GT(near.g, near.r + 40) << "nearer than the fog's start: its own colour";
  const Rgb far = AtWorld({30, 0, 80});
  EXPECT_EQ(far.r, 255);
  EXPECT_EQ(far.g, 0);
  EXPECT_EQ(far.b, 255);
}

TEST_F(RendererTest, TheGroundLiesBelowTheHorizonAndMeetsTheSkyInTheFogsColour) {
  engine::RenderLookSettings look = engine::RenderLook::Get();
  look.groundVisible = true;
  look.groundColor = {0.1f, 0.6f, 0.1f};
  look.groundHeight = -2.f;
  engine::RenderLook::Set(look);
  Draw();
  // The camera looks level, which puts the horizon at the middle of the picture, row 64; row 126
  // is well below it and row 2 well above.
  const Rgb below = At(kWidth / 2, kHeight - 2);
  EXPECT_GT(below.g, below.r + 60) << "green ground under the camera";
  const Rgb above = At(kWidth / 2, 2);
  EXPECT_GT(above.b, above.g) << "the sky above";
  // Just under the horizon the far ground is all fog, just above it the sky is the horizon's
  // colour: no seam where they meet.
  const Rgb groundAtHorizon = At(kWidth / 2, kHeight / 2 + 1),
            skyAtHorizon = At(kWidth / 2, kHeight / 2 - 2);
  EXPECT_NEAR(groundAtHorizon.r, skyAtHorizon.r, 12);
  EXPECT_NEAR(groundAtHorizon.g, skyAtHorizon.g, 12);
  EXPECT_NEAR(groundAtHorizon.b, skyAtHorizon.b, 12);
}

TEST_F(RendererTest, AParticleShowsInItsColour) {
  auto& object = engine::Scene::Current().CreateObject("sparks");
  auto& sparks = object.AddComponent<engine::ParticleSystem>(engine::ParticleSystemDesc{
      .startSpeed = {0, 0}, .startSize = {1.f, 1.f}, .startColors = {{1.f, 0.9f, 0.f, 1.f}}});
  // Emits directly, with no Play and no frame stepped, so the particle is still new and sits at
  // the origin in the middle of the view.
  sparks.Emit(1);
  Draw();
  const Rgb middle = At(kWidth / 2, kHeight / 2);
  EXPECT_EQ(middle.r, 255);
  // An exact match: the start colour reaches the pixel with nothing but the encoding applied, so
  // neither light nor fog changes it.
  EXPECT_EQ(middle.g, Encoded(0.9f));
  EXPECT_EQ(middle.b, 0);
  EXPECT_EQ(renderer->LastFrameStats().particles, 1);
}

// A floor with a floating slab over it, the light straight down, seen from above and behind;
// the floor's pixels straight under the slab and well beside it. Both are in sight: the
// camera looks past the slab's near edge.
std::pair<Rgb, Rgb> RendererTest::DrawSlabOverFloor(float floorAlpha) {
  camera->transform().SetPositionAndRotation({0, 8, -8},
                                             glm::quat(glm::radians(glm::vec3(45, 0, 0))));
  engine::RenderLookSettings look = engine::RenderLook::Get();
  look.lightDirection = {0, -1, 0};
  engine::RenderLook::Set(look);
  Place(PrimitiveMesh::Plane, {0.4f, 0.4f, 0.4f, floorAlpha}, {0, 0, 0});
  Place(PrimitiveMesh::Box, {0.4f, 0.4f, 0.4f, 1.f}, {0, 3, 0}, {2, 0.2f, 2});
  Draw();
  return {AtWorld({0, 0, 0.5f}), AtWorld({0, 0, -3.f})};
}

TEST_F(RendererTest, ABoxShadowsTheGroundBelowIt) {
  // The same ground, the same light, but one lies in the slab's shadow.
  const auto [shadowed, lit] = DrawSlabOverFloor(1.f);
  EXPECT_LT(shadowed.r + 25, lit.r) << "a shadow darker than the lit ground";
  EXPECT_GT(shadowed.r, 20) << "soft, not black";
}

// See-through parts (the gates) are lit without the shadow map.
TEST_F(RendererTest, ASeeThroughPartTakesNoShadow) {
  const auto [under, beside] = DrawSlabOverFloor(0.9f);
  EXPECT_NEAR(under.r, beside.r, 4) << "no shadow on a blended part";
}

TEST_F(RendererTest, DebugLinesShowOnlyWhenSwitchedOn) {
  // The 10 s duration keeps the line alive for both draws. It crosses the middle of the picture,
  // so the same pixel shows sky first and the line afterwards.
  engine::DebugLines::DrawLine({-3, 0, 0}, {3, 0, 0}, {1, 0, 0, 1}, 10.f);
  Draw();
  EXPECT_GT(At(kWidth / 2, kHeight / 2).g, 100) << "off by default: the sky shows";
  renderer->SetDebugLinesVisible(true);
  Draw();
  const Rgb onLine = At(kWidth / 2, kHeight / 2);
  EXPECT_EQ(onLine.r, 255);
  EXPECT_EQ(onLine.g, 0);
  EXPECT_EQ(renderer->LastFrameStats().debugLines, 1);
}

// A browser's lost context comes back without any of its objects: the renderer made again in
// a context of its own draws what it drew before, its debug lines still shown.
TEST_F(RendererTest, MadeAgainInAFreshContextItDrawsTheSamePicture) {
  Place(PrimitiveMesh::Box, {0.8f, 0.05f, 0.05f, 1.f}, {0, 0, 0});
  engine::DebugLines::DrawLine({-3, -1, 0}, {3, -1, 0}, {0, 1, 0, 1}, 10.f);
  renderer->SetDebugLinesVisible(true);
  Draw();
  const std::vector<std::uint8_t> before = pixels;
  gl.reset();
  std::string whyNot;
  gl = testsupport::OffscreenGl::Make(kWidth, kHeight, whyNot);
  ASSERT_TRUE(gl) << whyNot;
  renderer->RebuildGpuResources();
  Draw();
  EXPECT_TRUE(pixels == before) << "the picture changed after the rebuild";
  EXPECT_EQ(renderer->LastFrameStats().debugLines, 1);
}

TEST_F(RendererTest, CountingShadedFragmentsSeesEachPixelOfTheSkyOnceAndIsOffAtFirst) {
  Draw();
  EXPECT_EQ(renderer->LastFrameStats().shadedFragments, 0u) << "off: nothing counted";
  renderer->CountShadedFragments(true);
  Draw();
  EXPECT_EQ(renderer->LastFrameStats().shadedFragments, std::uint64_t(kWidth * kHeight));
}

// Opaque parts that hide others are drawn first, so early depth testing spares the hidden:
// every pixel is shaded once.
TEST_F(RendererTest, WhatTheWorldHidesIsNotShaded) {
  struct Case {
    const char* name;
    bool ground;
    std::function<void()> place;
  };
  const Case cases[] = {
      {"the ground under a floor", true,
       [this] {
         Place(PrimitiveMesh::Box, {0.5f, 0.5f, 0.5f, 1}, {0, -1.5f, 50}, {200, 1, 200});
       }},
      {"a far wall behind a nearer box, placed first", false,
       [this] {
         Place(PrimitiveMesh::Box, {0.5f, 0.5f, 0.5f, 1}, {0, 0, 20}, {60, 60, 1});
         Place(PrimitiveMesh::Box, {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0}, {2, 2, 2});
       }},
  };
  renderer->CountShadedFragments(true);
  for (const Case& c : cases) {
    engine::RenderLookSettings look = engine::RenderLook::Get();
    look.groundVisible = c.ground;
    look.groundHeight = -2.f;
    engine::RenderLook::Set(look);
    c.place();
    Draw();
    EXPECT_EQ(renderer->LastFrameStats().shadedFragments, std::uint64_t(kWidth * kHeight))
        << c.name;
    const auto span = engine::RenderWorld::MeshRenderers();
    for (engine::MeshRenderer* part : std::vector(span.begin(), span.end()))
      part->sceneObject().SetActive(false);
  }
}

TEST_F(RendererTest, TheShadowMapAndTheWorldsResolutionFollowTheLook) {
  struct Case {
    const char* name;
    float shadowStrength;
    int shadowMapSize;
    float renderScale;
    int expectedMap, expectedWidth, expectedHeight;
  };
  const Case cases[] = {
      {"as it comes", 0.55f, 1024, 1.f, 1024, kWidth, kHeight},
      {"a smaller map", 0.55f, 512, 1.f, 512, kWidth, kHeight},
      {"no shadows: no map drawn, none sampled", 0.f, 1024, 1.f, 0, kWidth, kHeight},
      {"half the resolution", 0.55f, 1024, 0.5f, 1024, kWidth / 2, kHeight / 2},
  };
  Place(PrimitiveMesh::Box, {0.8f, 0.05f, 0.05f, 1.f}, {0, 0, 0});
  for (const Case& c : cases) {
    engine::RenderLookSettings look = engine::RenderLook::Get();
    look.shadowStrength = c.shadowStrength;
    look.shadowMapSize = c.shadowMapSize;
    look.renderScale = c.renderScale;
    engine::RenderLook::Set(look);
    Draw();
    const engine::gl::FrameStats& stats = renderer->LastFrameStats();
    EXPECT_EQ(stats.shadowMapSize, c.expectedMap) << c.name;
    EXPECT_EQ(stats.worldWidth, c.expectedWidth) << c.name;
    EXPECT_EQ(stats.worldHeight, c.expectedHeight) << c.name;
    // Whatever the scale, the world fills the whole picture: the cube in the middle, sky
    // in the corners.
    const Rgb middle = At(kWidth / 2, kHeight / 2), corner = At(kWidth - 2, kHeight - 2);
    EXPECT_GT(middle.r, middle.g + 60) << c.name;
    EXPECT_GT(corner.b, corner.r) << c.name;
  }
}

// The frame's figures: what is out of view is not drawn, and a far sphere costs fewer
// triangles than a near one, in the picture and in the shadow map.
TEST_F(RendererTest, FarSpheresCostFewerTrianglesAndThoseOutOfViewNone) {
  struct Case {
    const char* name;
    glm::vec3 at;
    int instances;
  };
  const Case cases[] = {
      {"near", {0, 0, -3}, 1}, {"far", {0, 0, 60}, 1}, {"behind", {0, 0, -20}, 0}};
  std::vector<engine::gl::FrameStats> stats;
  for (const Case& c : cases) {
    auto& part = Place(PrimitiveMesh::Sphere, {0.8f, 0.05f, 0.05f, 1.f}, c.at);
    Draw();
    stats.push_back(renderer->LastFrameStats());
    EXPECT_EQ(stats.back().meshInstances, c.instances) << c.name;
    part.sceneObject().SetActive(false);
  }
  EXPECT_LT(stats[1].triangles, stats[0].triangles / 4);
  EXPECT_LE(stats[1].shadowTriangles, stats[0].shadowTriangles);
  EXPECT_GT(stats[0].shadowTriangles, 0);
  EXPECT_EQ(stats[2].triangles, 0);
}

TEST_F(RendererTest, AWarmFrameAllocatesNothing) {
  for (int i = 0; i < 20; ++i)
    Place(PrimitiveMesh::Capsule, {0.2f, 0.5f, 1, 1}, {i * 0.3f - 3, 0, 2});
  auto& object = engine::Scene::Current().CreateObject("sparks");
  object.AddComponent<engine::ParticleSystem>().Emit(40);
  // The first two frames let buffers grow to the size this scene needs; the third draws the same
  // scene and must reuse them. The scene mixes 20 meshes with 40 particles, so both paths are
  // measured.
  renderer->DrawFrame(kWidth, kHeight);
  renderer->DrawFrame(kWidth, kHeight);
  EXPECT_EQ(testsupport::AllocationsDuring([&] { renderer->DrawFrame(kWidth, kHeight); }), 0u);
}

}  // namespace
