#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/gl/ShadowFit.h"
#include "tests/support/HostedTest.h"

namespace {

using engine::gl::FitShadow;
using engine::gl::ViewSlice;

class ShadowFitTest : public testsupport::HostedTest {
 protected:
  engine::Camera& MakeCamera(glm::vec3 at, glm::vec3 pitchYawRoll) {
    auto& object = engine::Scene::Current().CreateObject("camera");
    object.transform().SetPositionAndRotation(at, glm::quat(glm::radians(pitchYawRoll)));
    return object.AddComponent<engine::Camera>();
  }
};

glm::vec3 ToMap(const glm::mat4& lightViewProjection, glm::vec3 world) {
  const glm::vec4 clip = lightViewProjection * glm::vec4(world, 1.f);
  return glm::vec3(clip) / clip.w;
}

// Everything the camera sees up to the shadow distance must land inside the map, or shadows
// would be cut off at its edge; casters up to the reach towards the light too.
TEST_F(ShadowFitTest, TheShadowedViewAndCastersTowardsTheLightLieInsideTheMap) {
  const engine::Camera& camera = MakeCamera({0, 8, -10}, {30, 10, 0});
  const glm::vec3 lights[] = {{-0.35f, -1.f, 0.45f}, {0, -1, 0}, {1, -0.2f, 0}};
  for (const glm::vec3 light : lights) {
    const auto slice = ViewSlice(camera, 9.f / 16.f, 0.3f, 45.f);
    const glm::mat4 fit = FitShadow(slice, light, 1024, 20.f);
    for (const glm::vec3& corner : slice.corners) {
      for (const glm::vec3& point : {corner, corner - glm::normalize(light) * 19.f}) {
        const glm::vec3 map = ToMap(fit, point);
        for (int axis = 0; axis < 3; ++axis) {
          EXPECT_GE(map[axis], -1.f) << "light " << light.x << "," << light.y << "," << light.z;
          EXPECT_LE(map[axis], 1.f) << "light " << light.x << "," << light.y << "," << light.z;
        }
      }
    }
  }
}

TEST_F(ShadowFitTest, NearerToTheLightMeansSmallerDepthAndTheGridHoldsStill) {
  engine::Camera& camera = MakeCamera({0, 8, -10}, {30, 0, 0});
  const glm::vec3 light(0, -1, 0);
  const glm::mat4 fit = FitShadow(ViewSlice(camera, 0.5625f, 0.3f, 45.f), light, 1024, 20.f);
  EXPECT_LT(ToMap(fit, {0, 2, 10}).z, ToMap(fit, {0, 0, 10}).z);

  // A move of a tenth of a texel leaves the map where it was: standing shadows do not crawl.
  const glm::vec3 ground(3.f, 0.f, 12.f);
  const glm::vec3 before = ToMap(fit, ground);
  camera.transform().SetPosition({0.001f, 8, -10});
  const glm::mat4 moved = FitShadow(ViewSlice(camera, 0.5625f, 0.3f, 45.f), light, 1024, 20.f);
  const glm::vec3 after = ToMap(moved, ground);
  EXPECT_TRUE(glm::all(glm::epsilonEqual(glm::vec2(before), glm::vec2(after), 1e-5f)) ||
              glm::length(glm::vec2(before - after)) * 512.f > 0.99f)
      << "the map shifts by whole texels or not at all";
}

}  // namespace
