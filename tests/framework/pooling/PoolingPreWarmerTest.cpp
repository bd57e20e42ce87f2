/*
 * Checks how a list of templates, counts and pooler kinds fills the pools when a scene starts, and
 * how entries added later change them. StartWith composes the scene with the pre-warmer after both
 * poolers, and the cases then compare the pools' available counts with the pre-warmer's two
 * records: the list it was given and the lookup by template. The last case builds a pre-warmer in
 * a running scene to catch its refusal.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "framework/pooling/PoolingExt.h"
#include "framework/pooling/PoolingPreWarmer.h"
#include "tests/framework/pooling/PoolingFixture.h"

namespace {

class PoolingPreWarmerTest : public PoolingFixture {
 protected:
  void StartWith(std::vector<PoolData> cookObjects) {
    StartScene([&](engine::Scene& scene) {
      // The list is moved out of StartWith's own parameter, so this callback can deliver it only
      // once.
      preWarmer =
          &scene.CreateObject("PreWarmer").AddComponent<PoolingPreWarmer>(std::move(cookObjects));
    });
  }

  PoolingPreWarmer* preWarmer = nullptr;
};

TEST_F(PoolingPreWarmerTest, FillsEveryListedPoolBeforeTheFirstFrame) {
  engine::Template idle{"Idle", &AddTestElement};
  StartWith({{&coin, 4, PoolType::GenericPooler},
             {&gem, 2, PoolType::AutoPooler},
             {&idle, 3, PoolType::None}});

  EXPECT_EQ(PoolingExt::PoolPreWarmer(), preWarmer);
  EXPECT_EQ(Utility::Singleton<PoolingPreWarmer>::Instance(), preWarmer);
  EXPECT_EQ(PoolOf(coin).AvailableElementsCount(), 4);
  ASSERT_NE(autoPooler->PoolFor(gem), nullptr);
  EXPECT_EQ(autoPooler->PoolFor(gem)->AvailableElementsCount(), 2);
  EXPECT_TRUE(autoPooler->PoolFor(gem)->AvailableElements().front()->UsesAutoPool());
  // A template has a pool only in the pooler its entry names; PoolFor gives null in the other.
  EXPECT_EQ(genericPooler->PoolFor(gem), nullptr);
  EXPECT_EQ(CopiesOf(idle), 0);
  // Waiting elements are parked at 2000 on all three axes.
  for (IGenericPoolElement* element : PoolOf(coin).AvailableElements())
    EXPECT_EQ(element->transform().Position(), glm::vec3(2000.f));
}

TEST_F(PoolingPreWarmerTest, ATemplateListedTwiceIsWarnedAboutAndWarmedByItsFirstEntry) {
  StartWith({{&coin, 5, PoolType::GenericPooler},
             {&gem, 1, PoolType::GenericPooler},
             {&coin, 3, PoolType::GenericPooler}});

  EXPECT_EQ(LogLines().Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(LogLines().Contains(
      "PoolingPreWarmer:: (PreWarmer) Duplicate of template Coin. Only first one will be used"));
  // The first entry's 5 stands: the counts are neither added up to 8 nor replaced by the later 3.
  EXPECT_EQ(PoolOf(coin).AvailableElementsCount(), 5);
  EXPECT_EQ(PoolOf(gem).AvailableElementsCount(), 1);
}

TEST_F(PoolingPreWarmerTest, AnEntryForAnUnlistedTemplateIsWarmedAndRememberedOutsideTheList) {
  StartWith({{&coin, 2, PoolType::GenericPooler}});

  PoolingExt::AddEntryGeneric(gem, 3);

  EXPECT_EQ(PoolOf(gem).AvailableElementsCount(), 3);
  ASSERT_EQ(preWarmer->Lookup().count(&gem), 1u);
  EXPECT_EQ(preWarmer->Lookup().at(&gem).NumberOfObjects, 3);
  // The added template is found through the lookup alone; the list keeps its single original
  // entry.
  EXPECT_EQ(preWarmer->CookObjects().size(), 1u);
}

TEST_F(PoolingPreWarmerTest, AnEntryForAListedTemplateReplacesItsFirstListEntry) {
  StartWith({{&coin, 5, PoolType::GenericPooler},
             {&gem, 1, PoolType::GenericPooler},
             {&coin, 9, PoolType::GenericPooler}});

  // The number is a target, not an addition: five coins are already waiting, and the pool has to
  // shrink to two rather than grow to seven.
  PoolingExt::AddEntryGeneric(coin, 2);
  host->Step(1);

  EXPECT_EQ(PoolOf(coin).AvailableElementsCount(), 2);
  // The three surplus copies must have left the scene, not just the pool.
  EXPECT_EQ(CopiesOf(coin), 2);
  EXPECT_EQ(preWarmer->CookObjects()[0].NumberOfObjects, 2);
  // The later duplicate keeps its 9, as only the first entry for the template is rewritten.
  EXPECT_EQ(preWarmer->CookObjects()[2].NumberOfObjects, 9);
  EXPECT_EQ(preWarmer->Lookup().at(&coin).NumberOfObjects, 2);
}

TEST_F(PoolingPreWarmerTest, AutoEntriesGoToTheAutoPooler) {
  // Even with an empty list the pre-warmer has to exist, since the added entry is recorded in its
  // lookup.
  StartWith({});

  PoolingExt::AddEntryAuto(coin, 2);

  EXPECT_EQ(autoPooler->PoolFor(coin)->AvailableElementsCount(), 2);
  EXPECT_EQ(preWarmer->Lookup().at(&coin).PoolType, PoolType::AutoPooler);
}

TEST_F(PoolingPreWarmerTest, AnEntryWithoutATemplateIsRefusedAtCreationByPosition) {
  StartScene();
  auto& holder = engine::Scene::Current().CreateObject("Broken PreWarmer");
  try {
    // The vector's type is spelled out because a bare braced list cannot be deduced through
    // AddComponent's forwarded arguments.
    holder.AddComponent<PoolingPreWarmer>(std::vector<PoolData>{
        {&coin, 1, PoolType::GenericPooler}, {nullptr, 1, PoolType::GenericPooler}});
    // Without this line the test would pass when nothing is thrown.
    FAIL() << "expected std::invalid_argument";
  } catch (const std::invalid_argument& error) {
    // Positions count from zero, so the second entry is reported as 1, along with the name of the
    // object that holds the component.
    EXPECT_NE(std::string(error.what())
                  .find("PoolingPreWarmer:: (Broken PreWarmer) Pre-warm entry 1 has no template"),
              std::string::npos)
        << error.what();
  }
}

}  // namespace
