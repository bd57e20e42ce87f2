// EngineExt operations that cast rays, read colliders or draw debug lines.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/DebugLines.h"
#include "framework/utility/extensions/EngineExt.h"
#include "tests/support/CleanStartTest.h"

namespace {

using Utility::EngineExt;

// Each test starts from the base fixture's clean scene and builds its own colliders. The casts and
// debug lines go through shared engine state, so one test's walls must not reach another.
class EngineExtWorldTest : public testsupport::CleanStartTest {
 protected:
  // The returned reference lets a test go on to the owning object, for instance to set its layer.
  // The size is the full edge length, so a unit box at z 9 spans z 8.5 to 9.5.
  engine::BoxCollider& Box(const char* name, glm::vec3 position, glm::vec3 size = glm::vec3(1.f)) {
    engine::SceneObject& object = engine::Scene::Current().CreateObject(name);
    object.transform().SetPosition(position);
    return object.AddComponent<engine::BoxCollider>(engine::BoxColliderSettings{.size = size});
  }
};

TEST_F(EngineExtWorldTest, CurveCastBendsTowardItsTargetDirection) {
  // A wall to the right of the start, out of reach of a straight ray forward.
  Box("Wall", {6.f, 0.f, 6.f}, {1.f, 4.f, 1.f});
  // The wall begins at x 5.5, so a ray that stays on x 0 passes it. Only a path that turns toward
  // the right can touch it.
  const glm::vec3 forward(0.f, 0.f, 1.f), right(1.f, 0.f, 0.f);
  const auto everything = engine::LayerMask::Everything();
  EXPECT_FALSE(EngineExt::CurveCast(glm::vec3(0.f), forward, forward, 12.f, 6, 0.3f, everything));
  EXPECT_TRUE(EngineExt::CurveCast(glm::vec3(0.f), forward, right, 12.f, 12, glm::radians(8.f),
                                   everything));
  // This is the same curve that has just hit, so the mask alone turns it into a miss.
  EXPECT_FALSE(EngineExt::CurveCast(glm::vec3(0.f), forward, right, 12.f, 12, glm::radians(8.f),
                                    engine::LayerMask::FromLayer(5)));
  // A zero start direction gives no path to follow and is answered with a miss, even with a full
  // mask.
  EXPECT_FALSE(
      EngineExt::CurveCast(glm::vec3(0.f), glm::vec3(0.f), right, 12.f, 12, 1.f, everything));
}

TEST_F(EngineExtWorldTest, CurveCastStridesByTheDirectionsOwnLength) {
  // With fromDir of length 2 and segments of 2, the rays cover z 0-2, 4-6 and 8-10: a wall at
  // z 9 is found and one at z 3 falls in a gap. A unit fromDir covers 0-6 without gaps.
  Box("Far", {0.f, 0.f, 9.f}).sceneObject().SetLayer(3);
  // The separate layers let each cast ask about one wall only. A hit on the other wall would
  // otherwise hide a miss.
  Box("Gap", {0.f, 0.f, 3.f}).sceneObject().SetLayer(4);
  const glm::vec3 forward(0.f, 0.f, 1.f);
  const auto far = engine::LayerMask::FromLayer(3), gap = engine::LayerMask::FromLayer(4);
  // The length 6 over 3 segments gives rays of 2, while each start moves on by 2 times the
  // direction's length, here 4.
  EXPECT_TRUE(EngineExt::CurveCast(glm::vec3(0.f), 2.f * forward, forward, 6.f, 3, 0.1f, far));
  EXPECT_FALSE(EngineExt::CurveCast(glm::vec3(0.f), 2.f * forward, forward, 6.f, 3, 0.1f, gap));
  EXPECT_FALSE(EngineExt::CurveCast(glm::vec3(0.f), forward, forward, 6.f, 3, 0.1f, far));
  EXPECT_TRUE(EngineExt::CurveCast(glm::vec3(0.f), forward, forward, 6.f, 3, 0.1f, gap));
}

TEST_F(EngineExtWorldTest, FixCastResultMovesOnlyCastsThatStartedInside) {
  engine::SceneObject& ball = engine::Scene::Current().CreateObject("Ball");
  ball.transform().SetPosition({0.f, 0.f, 10.f});
  const auto& sphere = ball.AddComponent<engine::SphereCollider>();
  glm::vec3 point(1.f, 2.f, 3.f);
  // A positive distance marks an ordinary hit, so the point keeps its odd starting value, chosen
  // to make any write visible.
  EngineExt::FixCastResult(2.f, sphere, glm::vec3(0.f), point);
  EXPECT_EQ(point, glm::vec3(1.f, 2.f, 3.f));
  EngineExt::FixCastResult(0.f, sphere, glm::vec3(0.f, 0.f, 10.2f), point);
  EXPECT_EQ(point, glm::vec3(0.f, 0.f, 10.2f));  // inside: the nearest point is the position itself
  // The distance alone decides: this position lies outside the ball, yet the negative distance
  // still replaces the point with the nearest one on the collider.
  EngineExt::FixCastResult(-1.f, sphere, glm::vec3(0.f, 0.f, 20.f), point);
  EXPECT_NEAR(glm::distance(point, sphere.ClosestPoint(glm::vec3(0.f, 0.f, 20.f))), 0.f, 1e-5f);
}

TEST_F(EngineExtWorldTest, DrawWireCubeDrawsTheFourEdgesOfOneRectangle) {
  const glm::vec4 red(1.f, 0.f, 0.f, 1.f);
  // With centre (1, 2, 3) and size (2, 4, 6), x runs over 1 ± 1 and y over 2 ± 2, while z stays at
  // 3 + 3 = 6.
  EngineExt::DrawWireCube({1.f, 2.f, 3.f}, red, {2.f, 4.f, 6.f});
  const auto& lines = engine::DebugLines::Lines();
  ASSERT_EQ(lines.size(), 4u);
  // The set drops repeated points, so four entries from four lines mean that each corner starts
  // exactly one edge.
  std::set<std::pair<float, float>> corners;
  for (const auto& line : lines) {
    EXPECT_EQ(line.color, red);
    EXPECT_EQ(line.from.z, 6.f);
    EXPECT_EQ(line.to.z, 6.f);
    corners.insert({line.from.x, line.from.y});
  }
  EXPECT_EQ(corners,
            (std::set<std::pair<float, float>>{{0.f, 0.f}, {2.f, 0.f}, {2.f, 4.f}, {0.f, 4.f}}));
}

}  // namespace
