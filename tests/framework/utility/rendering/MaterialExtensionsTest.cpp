/*
 * Checks helpers that work on lists of renderers or lists of materials, and above all which
 * material objects they touch. Given renderers, they work on each renderer's own copies and leave
 * the shared material alone; given materials, they change exactly the objects in the list. The
 * fixture builds shared materials by name and renderers that start out with them.
 */
#include <gmock/gmock.h>

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderProperty.h"
#include "framework/utility/rendering/MaterialExtensions.h"
#include "tests/support/HostedTest.h"

namespace {

using engine::Material;
using engine::MeshRenderer;
using Utility::RenderUtils::MaterialExtensions;

class MaterialExtensionsTest : public testsupport::HostedTest {
 protected:
  // Sets only the name; everything else keeps its default, including the render queue of 2000 that
  // a test below relies on.
  std::shared_ptr<Material> Shared(std::string name) {
    return std::make_shared<Material>(engine::MaterialDesc{.name = std::move(name)});
  }
  MeshRenderer& MakeRenderer(std::vector<std::shared_ptr<Material>> materials) {
    return engine::Scene::Current().CreateObject("r").AddComponent<MeshRenderer>(
        engine::MeshRendererDesc{.materials = std::move(materials)});
  }
};

TEST_F(MaterialExtensionsTest, GatherAppendsEachRenderersOwnCopiesInRendererThenSlotOrder) {
  auto skin = Shared("Skin");
  auto eyes = Shared("Eyes");
  auto& a = MakeRenderer({skin, eyes});
  auto& b = MakeRenderer({skin, eyes});
  std::vector<std::shared_ptr<Material>> buffer{Shared("Kept")};
  MaterialExtensions::Gather(std::vector<MeshRenderer*>{&a, &b}, buffer);

  // One material that was there before plus two renderers with two slots each makes 5.
  ASSERT_EQ(buffer.size(), 5u) << "the buffer is not cleared first";
  EXPECT_EQ(buffer[0]->Name(), "Kept");
  // These compare pointers, so the buffer must hold the very objects the renderer uses; a copy
  // with equal values would not do.
  EXPECT_EQ(buffer[1], a.Materials()[0]);
  EXPECT_EQ(buffer[2], a.Materials()[1]);
  EXPECT_EQ(buffer[3], b.Materials()[0]);
  EXPECT_EQ(buffer[4], b.Materials()[1]);
  EXPECT_EQ(buffer[2]->Name(), "Eyes (Instance)");
  EXPECT_NE(buffer[1], buffer[3]) << "each renderer has copies of its own";
}

TEST_F(MaterialExtensionsTest, RenderQueueAndValuesOnListsOfMaterials) {
  auto skin = Shared("Skin");
  auto& r = MakeRenderer({skin});
  MaterialExtensions::SetRenderQueue(std::vector<MeshRenderer*>{&r}, 3100);
  EXPECT_EQ(r.DrawnMaterial(0)->RenderQueueValue(), 3100);
  EXPECT_EQ(skin->RenderQueueValue(), 2000) << "copies change, the shared material does not";

  // The list holds skin itself, not a renderer's copy, so this time the shared material does
  // change, as its colour shows further down.
  std::vector<std::shared_ptr<Material>> list{skin, Shared("Eyes")};
  MaterialExtensions::SetRenderQueue(list, engine::RenderQueue::Transparent);
  EXPECT_EQ(list[1]->RenderQueueValue(), 3000);
  const int glow = engine::ShaderProperty::ToId("_Glow");
  // Each value is read back before the next setter writes under the same id, so the test does not
  // depend on whether an int and a float can stand side by side.
  MaterialExtensions::SetInt(list, glow, 4);
  EXPECT_EQ(list[0]->GetInt(glow), 4);
  MaterialExtensions::SetFloat(list, glow, 0.5f);
  EXPECT_EQ(list[1]->GetFloat(glow), 0.5f);
  MaterialExtensions::SetColor(list, engine::ShaderProperty::ColorId(), glm::vec4(0.5f));
  EXPECT_EQ(skin->Color(), glm::vec4(0.5f));

  list.push_back(nullptr);
  EXPECT_THROW(MaterialExtensions::SetInt(list, glow, 1), std::invalid_argument);
}

}  // namespace
