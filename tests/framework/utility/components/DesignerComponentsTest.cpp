/*
 * Checks small components that are set up in a scene and act when created or enabled, along with
 * the layer and mask assets and the archive helper. The random rotation is tested by seeding the
 * shared generator, drawing the expected angles, and seeding it again so that the component draws
 * the same ones.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "framework/utility/components/DisableOnCreate.h"
#include "framework/utility/components/LayerMaskObject.h"
#include "framework/utility/components/LayerObject.h"
#include "framework/utility/components/RandomizeRotationWhenEnabled.h"
#include "framework/utility/components/ZipUtil.h"
#include "tests/support/CleanStartTest.h"

namespace {

class DesignerComponentsTest : public testsupport::CleanStartTest {
 protected:
  engine::Scene& scene = engine::Scene::Current();
};

TEST_F(DesignerComponentsTest, DisableOnCreateSwitchesItsObjectOff) {
  engine::SceneObject& object = scene.CreateObject("tip");
  object.AddComponent<DisableOnCreate>();
  EXPECT_FALSE(object.ActiveSelf());
}

// Valid only for a pure turn about Y, where y is sin(a/2) and w is cos(a/2). A turn of 10 degrees
// has y = sin 5° and w = cos 5°, which gives 10 back.
float TurnAboutY(glm::quat q) { return glm::degrees(2.f * std::atan2(q.y, q.w)); }

TEST_F(DesignerComponentsTest, RandomizeRotationDrawsANewTurnOnEveryEnable) {
  engine::SceneObject& target = scene.CreateObject("crate");
  engine::SceneObject& holder = scene.CreateObject("holder");
  // The holder is off before the component is added, so no angle is drawn until the generator has
  // been seeded.
  holder.SetActive(false);
  const glm::quat initial = glm::angleAxis(glm::radians(10.f), glm::vec3(0.f, 1.f, 0.f));
  holder.AddComponent<RandomizeRotationWhenEnabled>(
      RandomizeRotationWhenEnabled::Settings{.rndAxis = {0.f, 2.f, 0.f},
                                             .minAngle = 20.f,
                                             .maxAngle = 80.f,
                                             .initialRotation = initial,
                                             .target = &target});

  // The expected angles are drawn in the order the component will draw them. This holds only while
  // each enable takes exactly one Range(20, 80) and nothing else draws in between.
  engine::Random::InitState(3);
  const float expectedFirst = engine::Random::Range(20.f, 80.f);
  const float expectedSecond = engine::Random::Range(20.f, 80.f);
  engine::Random::InitState(3);

  holder.SetActive(true);
  // The axis has length 2, yet the turn is the plain sum of angles, so the axis gives only a
  // direction.
  EXPECT_NEAR(TurnAboutY(target.transform().Rotation()), 10.f + expectedFirst, 1e-3f);
  holder.SetActive(false);
  holder.SetActive(true);
  // The second angle is added to the initial 10 degrees and not to the first result; turns do not
  // pile up over repeated enables.
  EXPECT_NEAR(TurnAboutY(target.transform().Rotation()), 10.f + expectedSecond, 1e-3f);
  EXPECT_EQ(holder.transform().Rotation(), glm::quat(1.f, 0.f, 0.f, 0.f));  // only the target turns
}

TEST_F(DesignerComponentsTest,
       RandomizeRotationWithoutTargetOrAxisKeepsTheInitialRotationOnItsObject) {
  engine::SceneObject& object = scene.CreateObject("self");
  const glm::quat initial = glm::angleAxis(0.5f, glm::vec3(1.f, 0.f, 0.f));
  object.AddComponent<RandomizeRotationWhenEnabled>(
      RandomizeRotationWhenEnabled::Settings{.initialRotation = initial});
  // A quaternion and its negative describe the same rotation, so the absolute dot product is
  // compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(object.transform().Rotation(), initial)), 1.f, 1e-6f);
}

TEST(MaskAssetsTest, NameTheirLayerAndMask) {
  const Utility::Masks::LayerMaskObject mask("Obstacles", engine::LayerMask{0b1010u});
  EXPECT_EQ(mask.Value(), engine::LayerMask{0b1010u});
  const Utility::Masks::LayerObject layer("Enemies", 9, "Enemy");
  EXPECT_EQ(layer.Layer(), 9);
}

TEST(ZipUtilTest, HasNoArchiveSupport) {
  ZipUtil::Unzip("a.zip", "out");
  // The calls to Unzip and Zip have nothing to assert; they only have to return without throwing.
  ZipUtil::Zip("a.zip", {"f"});
  EXPECT_EQ(ZipUtil::ZipDirectoryContents("a.zip", "dir"), std::nullopt);
}

}  // namespace
