/*
 * Checks the delayed path by which property values reach renderers: a setter changes a block kept
 * for that renderer, and a routine hands the changed blocks over once per frame. The tests
 * therefore set values, step the host and only then read the renderer's own block. SetPropBlock
 * goes past this path and writes to the renderers directly. The kept blocks outlive a hand-over,
 * which is why later changes bring earlier values back.
 */
#include <gmock/gmock.h>

#include <utility>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderProperty.h"
#include "framework/utility/rendering/MaterialBlockLookup.h"
#include "tests/support/HostedTest.h"

namespace {

using engine::MaterialPropertyBlock;
using engine::MeshRenderer;
using engine::ShaderProperty;
using testing::HasSubstr;
using Utility::RenderUtils::MaterialBlockLookup;

const glm::vec4 kRed{1.f, 0.f, 0.f, 1.f};

class MaterialBlockLookupTest : public testsupport::HostedTest {
 protected:
  void BeforeStart() override { Utility::RenderUtils::InstallMaterialBlockLookup(); }
  void SetUp() override {
    HostedTest::SetUp();
    host->Step();  // the hand-over routine's first run
  }

  MeshRenderer& MakeRenderer(std::string name) {
    return engine::Scene::Current().CreateObject(std::move(name)).AddComponent<MeshRenderer>();
  }

  const int dissolve = ShaderProperty::ToId("_Dissolve");
  const int tint = ShaderProperty::ToId("_Tint");
};

TEST_F(MaterialBlockLookupTest, ChangesInOneFrameReachTheRendererTogetherAtTheNextHandOver) {
  auto& r = MakeRenderer("r");
  MaterialBlockLookup::SetFloat(r, dissolve, 0.5f);
  MaterialBlockLookup::SetColor(r, tint, kRed);
  EXPECT_FALSE(r.HasPropertyBlock()) << "not at once";
  host->Step();
  EXPECT_EQ(r.PropertyBlock().GetFloat(dissolve), 0.5f);
  EXPECT_EQ(r.PropertyBlock().GetColor(tint), kRed);

  // The queue is empty after the hand-over: nothing is handed over again without a change.
  r.SetPropertyBlock(MaterialPropertyBlock{});
  host->Step(2);
  // Had the renderer still been queued, the kept block with 0.5 and red would have replaced the
  // empty one.
  EXPECT_FALSE(r.HasPropertyBlock());

  // The kept block remembers earlier values, so later changes add to them.
  MaterialBlockLookup::SetFloat(r, dissolve, 0.75f);
  host->Step();
  EXPECT_EQ(r.PropertyBlock().GetFloat(dissolve), 0.75f);
  // Red was set before the empty block replaced the renderer's, so it can only come from the kept
  // block.
  EXPECT_EQ(r.PropertyBlock().GetColor(tint), kRed);
}

TEST_F(MaterialBlockLookupTest, ARendererDestroyedBeforeTheHandOverIsSkippedSafely) {
  auto& doomed = MakeRenderer("doomed");
  auto& kept = MakeRenderer("kept");
  // Changed after this frame's hand-over and freed at its end: gone when the next one runs.
  bool once = true;
  auto late = engine::FrameLoop::AddHook(engine::FrameSlot::LateSystems, [&](float) {
    // std::exchange returns the old value, so the body runs in the first of the two frames only;
    // in the second, doomed is already gone and must not be touched.
    if (!std::exchange(once, false)) return;
    MaterialBlockLookup::SetFloat(doomed, dissolve, 1.f);
    MaterialBlockLookup::SetFloat(kept, dissolve, 0.25f);
    engine::Scene::Current().Destroy(doomed.sceneObject());
  });
  // The first step queues both renderers and destroys one; the second runs the hand-over, which
  // must pass over the dead entry and still reach kept.
  host->Step(2);
  EXPECT_EQ(kept.PropertyBlock().GetFloat(dissolve), 0.25f);
  EXPECT_EQ(LogLines().Count(engine::LogLevel::Error), 0u);

  // A new renderer may be given the memory of the freed one, so a block found by address alone
  // could show doomed's dissolve of 1 here.
  auto& fresh = MakeRenderer("fresh");
  MaterialBlockLookup::SetColor(fresh, tint, kRed);
  host->Step();
  EXPECT_EQ(fresh.PropertyBlock().GetFloat(dissolve), std::nullopt) << "a block of its own";
}

TEST_F(MaterialBlockLookupTest, ListFormsAndSetPropBlock) {
  auto& a = MakeRenderer("a");
  auto& b = MakeRenderer("b");
  std::vector<MeshRenderer*> both{&a, &b};
  MaterialBlockLookup::SetColor(both, tint, kRed);
  host->Step();
  EXPECT_EQ(a.PropertyBlock().GetColor(tint), kRed);
  EXPECT_EQ(b.PropertyBlock().GetColor(tint), kRed);

  // SetPropBlock hands a block over at once and leaves the kept blocks alone.
  MaterialPropertyBlock block;
  block.SetFloat(dissolve, 0.1f);
  MaterialBlockLookup::SetPropBlock(both, block);
  EXPECT_EQ(a.PropertyBlock(), block);
  host->Step();
  // The step would have brought red back if SetPropBlock had queued anything; equality with the
  // plain block shows it did not.
  EXPECT_EQ(b.PropertyBlock(), block);
  // Only a is changed, so its whole block is replaced by the kept one: red from before
  // SetPropBlock, and 0.9 instead of the 0.1 handed over directly. The untouched b keeps the
  // direct block.
  MaterialBlockLookup::SetFloat(std::vector<MeshRenderer*>{&a}, dissolve, 0.9f);
  host->Step();
  EXPECT_EQ(a.PropertyBlock().GetColor(tint), kRed);
  EXPECT_EQ(a.PropertyBlock().GetFloat(dissolve), 0.9f);
  EXPECT_EQ(b.PropertyBlock(), block);

  // The null stands second, and the message has to give its zero-based index, 1.
  std::vector<MeshRenderer*> holey{&a, nullptr};
  EXPECT_THAT([&] { MaterialBlockLookup::SetFloat(holey, dissolve, 0.f); },
              testing::ThrowsMessage<std::invalid_argument>(HasSubstr("at index 1")));
}

}  // namespace
