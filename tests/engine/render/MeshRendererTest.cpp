/*
 * Checks how a mesh renderer picks the material it draws and how per-renderer overrides and the
 * list of drawable objects behave. Renderers start out sharing a material, and asking one for its
 * own makes a copy that later changes go to. Property blocks are a separate layer that leaves
 * materials alone. RenderWorld is read to see which renderers and labels count as drawable after
 * being disabled, deactivated or destroyed.
 */
#include <gmock/gmock.h>

#include "engine/core/Scene.h"
#include "engine/core/StaticServices.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/TextLabel.h"
#include "tests/support/HostedTest.h"

namespace {

using engine::Material;
using engine::MaterialPropertyBlock;
using engine::MeshRenderer;
using engine::ShaderProperty;
using testing::UnorderedElementsAre;

const glm::vec4 kRed{1.f, 0.f, 0.f, 1.f};
const glm::vec4 kBlue{0.f, 0.f, 1.f, 1.f};

class MeshRendererTest : public testsupport::HostedTest {
 protected:
  MeshRenderer& MakeRenderer(std::string name, std::vector<std::shared_ptr<Material>> materials) {
    return engine::Scene::Current()
        .CreateObject(std::move(name))
        .AddComponent<MeshRenderer>(engine::MeshRendererDesc{.mesh = engine::PrimitiveMesh::Capsule,
                                                             .materials = std::move(materials)});
  }

  // Shared by the renderers of a test, so a change made through one of them would show in the
  // others.
  std::shared_ptr<Material> skin = std::make_shared<Material>(
      engine::MaterialDesc{.name = "Skin", .color = kBlue, .renderQueue = 2000});
};

TEST_F(MeshRendererTest, MaterialInstanceChangesOnlyItsOwnRenderer) {
  auto& a = MakeRenderer("a", {skin});
  auto& b = MakeRenderer("b", {skin});
  EXPECT_EQ(a.DrawnMaterial(0), skin.get()) << "shared until asked for its own";
  EXPECT_FALSE(a.HasMaterialInstances());

  // The first call makes the copy and puts it in the renderer's slot. Merely asking has an effect,
  // which is why DrawnMaterial is used above to look without copying.
  Material* own = a.GetMaterial();
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(own->IsInstance());
  EXPECT_EQ(own->Name(), "Skin (Instance)");
  EXPECT_EQ(own->Color(), kBlue) << "the copy starts with the shared values";
  own->SetColor(kRed);
  own->SetRenderQueue(3000);

  EXPECT_EQ(a.DrawnMaterial(0), own);
  EXPECT_EQ(a.DrawnMaterial(0)->Color(), kRed);
  EXPECT_EQ(skin->Color(), kBlue);
  EXPECT_EQ(skin->RenderQueueValue(), 2000);
  EXPECT_EQ(b.DrawnMaterial(0), skin.get());
  EXPECT_EQ(a.GetMaterial(), own) << "made once";

  // Changing the shared material reaches every renderer still drawing it.
  skin->SetEmissionColor(kRed);
  // The copy was taken before this change, so b follows the shared material and a does not.
  EXPECT_EQ(b.DrawnMaterial(0)->EmissionColor(), kRed);
  EXPECT_NE(a.DrawnMaterial(0)->EmissionColor(), kRed);

  auto other = std::make_shared<Material>(engine::MaterialDesc{.name = "Other"});
  a.SetSharedMaterial(other);
  EXPECT_FALSE(a.HasMaterialInstances()) << "new shared materials drop the copies";
  EXPECT_EQ(a.DrawnMaterial(0), other.get());
  // The renderer has a single material, so index 1 is past the end and gives null.
  EXPECT_EQ(a.DrawnMaterial(1), nullptr);
}

TEST_F(MeshRendererTest, PropertyBlockIsCopiedAndAnEmptyOneRemovesTheOverrides) {
  auto& r = MakeRenderer("r", {skin});
  const int tint = ShaderProperty::ToId("_Tint");
  const int dissolve = ShaderProperty::ToId("_Dissolve");
  MaterialPropertyBlock block;
  // Two overrides of different kinds, a colour and a float, so reading back can check both value
  // and kind.
  block.SetColor(tint, kRed);
  block.SetFloat(dissolve, 0.25f);
  r.SetPropertyBlock(block);
  block.SetFloat(dissolve, 0.9f);  // the renderer keeps its own copy

  MaterialPropertyBlock read;
  r.GetPropertyBlock(read);
  EXPECT_TRUE(r.HasPropertyBlock());
  EXPECT_EQ(read.GetColor(tint), kRed);
  EXPECT_EQ(read.GetFloat(dissolve), 0.25f);
  EXPECT_EQ(read.GetInt(dissolve), std::nullopt) << "a value is read with its own kind only";
  EXPECT_FALSE(skin->Properties().Has(tint)) << "no material is touched";

  read.SetInt(dissolve, 3);  // a new kind replaces the old value in place
  EXPECT_EQ(read.GetInt(dissolve), 3);
  EXPECT_EQ(read.GetFloat(dissolve), std::nullopt);
  // Dissolve went from float to int under the same id, so the block still holds two entries, tint
  // and dissolve, not three.
  EXPECT_EQ(read.Values().size(), 2u);

  // Setting an empty block is how overrides are taken off again.
  r.SetPropertyBlock(MaterialPropertyBlock{});
  EXPECT_FALSE(r.HasPropertyBlock());
}

TEST_F(MeshRendererTest, RenderWorldListsWhatIsEnabledOnActiveObjects) {
  auto& a = MakeRenderer("a", {skin});
  auto& b = MakeRenderer("b", {skin});
  auto& label = engine::Scene::Current().CreateObject("level").AddComponent<engine::TextLabel>(
      engine::TextLabelDesc{.text = "12", .size = 0.5f});
  // The order of the list is not part of what is promised here, so the comparison ignores it.
  EXPECT_THAT(engine::RenderWorld::MeshRenderers(), UnorderedElementsAre(&a, &b));
  EXPECT_THAT(engine::RenderWorld::TextLabels(), UnorderedElementsAre(&label));

  // Two ways to drop out: the component itself is disabled, or its object is made inactive. Both
  // show at once, without a frame.
  a.SetEnabled(false);
  label.sceneObject().SetActive(false);
  EXPECT_THAT(engine::RenderWorld::MeshRenderers(), UnorderedElementsAre(&b));
  EXPECT_TRUE(engine::RenderWorld::TextLabels().empty());

  // The text changes while the label is not listed, and the new text must be there when it
  // returns.
  label.SetText("13");
  label.sceneObject().SetActive(true);
  EXPECT_EQ(engine::RenderWorld::TextLabels().front()->Text(), "13");

  engine::Scene::Current().Destroy(b.sceneObject());
  // A frame runs after the destroy before the list is read. Since a is still disabled, nothing is
  // left.
  host->Step();
  EXPECT_TRUE(engine::RenderWorld::MeshRenderers().empty());
}

// Needs no scene or host, as the ids belong to the process and not to a test.
TEST(ShaderPropertyIds, SameNameSameIdForTheWholeProcess) {
  const int tint = ShaderProperty::ToId("_Tint");
  EXPECT_GT(tint, 0);
  EXPECT_NE(tint, ShaderProperty::ToId("_Tint2"));
  EXPECT_EQ(ShaderProperty::Name(tint), "_Tint");
  EXPECT_EQ(ShaderProperty::Name(ShaderProperty::ColorId()), "_Color");
  // A number that was never handed out gives an empty name instead of failing.
  EXPECT_EQ(ShaderProperty::Name(-4), "");
  // Code may keep ids in variables for as long as it runs, so a reset must not renumber them.
  engine::ResetStaticServices();
  EXPECT_EQ(ShaderProperty::ToId("_Tint"), tint) << "cached ids survive a reset";
}

}  // namespace
