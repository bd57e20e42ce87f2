/*
 * Checks how a camera maps between the world and the screen, given in pixels from the bottom left
 * plus a depth along the forward axis, and that its matrices, rays and points agree with one
 * another. The tests count on a clean start leaving the screen at 1080 by 1920. The rest covers
 * which enabled camera is the main one, and the refusal of bad lens values both on construction
 * and through the setters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::Camera;

// Each axis is held to the tolerance separately, so a screen point can mix pixels and depth.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class CameraTest : public testsupport::CleanStartTest {
 protected:
  // A lobby-like camera: up and behind, looking down at the stage and a little to the side.
  Camera& MakeCamera(Camera::Settings settings = {}, const char* name = "Main Camera") {
    engine::SceneObject& object = engine::Scene::Current().CreateObject(name);
    object.transform().SetPosition({2.f, 8.f, -6.f});
    object.transform().SetLocalEulerAngles({35.f, -20.f, 0.f});
    return object.AddComponent<Camera>(settings);
  }
};

TEST_F(CameraTest, ScreenCentreAndCornersMapToTheViewFrustum) {
  Camera& camera = MakeCamera({.fieldOfView = 90.f});
  // glm takes w first, so this is no rotation: the camera looks along +z with +y up, and expected
  // points can be read straight off its position.
  camera.transform().SetPositionAndRotation({1.f, 2.f, 3.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
  const float aspect = 1080.f / 1920.f;

  // The third number is the depth: z = 3 + 5 = 8.
  ExpectNear(camera.ScreenToWorldPoint({540.f, 960.f, 5.f}), {1.f, 2.f, 8.f}, 1e-4f, "centre");
  // 90 degrees vertical: at distance 2 the top edge is 2 units up.
  ExpectNear(camera.ScreenToWorldPoint({1080.f, 1920.f, 2.f}), {1.f + 2.f * aspect, 4.f, 5.f},
             1e-4f, "top right");
  // Half the height at distance 2 is 2 and half the width is 2 * 0.5625 = 1.125, so x = 1 - 1.125
  // = -0.125 and y = 2 - 2 = 0.
  ExpectNear(camera.ScreenToWorldPoint({0.f, 0.f, 2.f}), {1.f - 2.f * aspect, 0.f, 5.f}, 1e-4f,
             "bottom left is the screen's origin");
}

TEST_F(CameraTest, ScreenWorldRoundTrips) {
  Camera& camera = MakeCamera();
  const glm::vec3 screenPoints[] = {
      {540.f, 960.f, 10.f},   {0.f, 0.f, 0.3f},      {1080.f, 1920.f, 1000.f},
      {123.f, 1700.f, 42.5f}, {-200.f, 2500.f, 7.f},  // off screen still round-trips
  };
  for (const glm::vec3& screen : screenPoints) {
    const glm::vec3 world = camera.ScreenToWorldPoint(screen);
    const glm::vec3 back = camera.WorldToScreenPoint(world);
    ExpectNear(back, screen, 1e-2f, "screen -> world -> screen");
  }
  const glm::vec3 worldPoints[] = {{0.f, 0.f, 0.f}, {3.f, 1.f, 12.f}, {-4.f, 0.5f, 4.f}};
  for (const glm::vec3& world : worldPoints) {
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    EXPECT_GT(screen.z, 0.f) << "in front of the camera";
    ExpectNear(camera.ScreenToWorldPoint(screen), world, 1e-4f, "world -> screen -> world");
  }
}

TEST_F(CameraTest, RendererMatricesAgreeWithWorldToScreen) {
  Camera& camera = MakeCamera();
  const glm::vec3 world{1.5f, 0.5f, 9.f};
  const glm::vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * glm::vec4(world, 1.f);
  // Dividing by w brings the point to -1 to 1; the next line stretches that to pixels with y still
  // upwards, as WorldToScreenPoint counts it.
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  const glm::vec2 viaMatrices = (ndc + 1.f) * 0.5f * glm::vec2(1080.f, 1920.f);
  const glm::vec3 screen = camera.WorldToScreenPoint(world);
  EXPECT_NEAR(viaMatrices.x, screen.x, 1e-2f);
  EXPECT_NEAR(viaMatrices.y, screen.y, 1e-2f);
  EXPECT_NEAR(clip.w, screen.z, 1e-4f) << "clip w is the distance along the forward axis";
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneAndPassesThroughThePoint) {
  Camera& camera = MakeCamera({.nearClipPlane = 0.5f});
  const glm::vec2 pointer{800.f, 300.f};
  const engine::Ray ray = camera.ScreenPointToRay(pointer);

  EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-5f);
  const glm::vec3 originOnScreen = camera.WorldToScreenPoint(ray.origin);
  // The origin's depth is the near distance along the forward axis, although the ray itself leans
  // away from that axis.
  ExpectNear(originOnScreen, {pointer, 0.5f}, 1e-2f, "origin");
  const glm::vec3 further = camera.WorldToScreenPoint(ray.GetPoint(50.f));
  EXPECT_NEAR(further.x, pointer.x, 1e-2f);
  EXPECT_NEAR(further.y, pointer.y, 1e-2f);
  EXPECT_GT(further.z, 0.5f) << "away from the camera";

  // The near and far points the merge pick uses lie on that same line.
  const glm::vec3 nearPoint = camera.ScreenToWorldPoint({pointer, camera.NearClipPlane()});
  const glm::vec3 farPoint = camera.ScreenToWorldPoint({pointer, camera.FarClipPlane()});
  ExpectNear(glm::normalize(farPoint - nearPoint), ray.direction, 1e-4f, "near to far");
}

TEST_F(CameraTest, AspectFollowsTheScreen) {
  Camera& camera = MakeCamera();
  // Resized after the camera was made and with no frame run, so the aspect has to follow the
  // screen at the moment it is asked for.
  engine::Screen::SetSize(1920, 1080);
  EXPECT_FLOAT_EQ(camera.Aspect(), 1920.f / 1080.f);
  const glm::vec3 world = camera.ScreenToWorldPoint({1920.f, 540.f, 10.f});
  EXPECT_NEAR(camera.WorldToScreenPoint(world).x, 1920.f, 1e-2f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraMarkedMain) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& ui = MakeCamera({.isMain = false}, "UI Camera");
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& first = MakeCamera({}, "First");
  Camera& second = MakeCamera({}, "Second");
  // The enabled order is now UI, First, Second; UI is passed over because it is not marked main.
  EXPECT_EQ(Camera::Main(), &first);

  first.sceneObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), &second);
  first.sceneObject().SetActive(true);
  // Switching First off and on moved it to the end: UI, Second, First.
  EXPECT_EQ(Camera::Main(), &second) << "re-enabled cameras queue up behind";
  second.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &first);
  ui.SetMain(true);
  // Marking it main does not move it; it kept the front place it got when it was enabled.
  EXPECT_EQ(Camera::Main(), &ui) << "enabled before the others";
}

TEST_F(CameraTest, BadLensIsRefusedNamingTheObject) {
  // Near and far planes that are equal leave no depth between them, and NAN makes every ordered
  // comparison false, so a check that only looks for values out of range would let it through.
  const Camera::Settings bad[] = {
      {.fieldOfView = 0.f},   {.fieldOfView = 180.f},
      {.nearClipPlane = 0.f}, {.nearClipPlane = 10.f, .farClipPlane = 10.f},
      {.farClipPlane = NAN},
  };
  for (const Camera::Settings& settings : bad) {
    try {
      MakeCamera(settings, "Lobby Camera");
      ADD_FAILURE() << "accepted fov " << settings.fieldOfView << " near " << settings.nearClipPlane
                    << " far " << settings.farClipPlane;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find("Camera:: (Lobby Camera) "), std::string::npos)
          << e.what();
    }
  }
  Camera& camera = MakeCamera();
  // The setters have to check before they store, or a throw would leave the bad value behind.
  EXPECT_THROW(camera.SetFarClipPlane(0.1f), std::invalid_argument);
  EXPECT_THROW(camera.SetFieldOfView(-1.f), std::invalid_argument);
  EXPECT_FLOAT_EQ(camera.FarClipPlane(), 1000.f) << "a refused value changes nothing";
  EXPECT_FLOAT_EQ(camera.FieldOfView(), 60.f);
}

}  // namespace
