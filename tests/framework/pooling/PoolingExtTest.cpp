/*
 * Calls the static PoolingExt functions and checks how they reach the registered poolers and
 * pre-warmer. It covers which pooler is found, what happens when one is absent, and how a return
 * is routed by the element's UsesAutoPool flag and pool id. Strict calls throw an error that names
 * the absent part, while TryReturnToPool and RemoveFromPool do nothing. Most cases call StartScene
 * themselves, because some need a scene without poolers or destroy one midway.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/pooling/PoolingExt.h"
#include "framework/pooling/PoolingPreWarmer.h"
#include "tests/framework/pooling/PoolingFixture.h"

namespace {

class PoolingExtTest : public PoolingFixture {};

TEST_F(PoolingExtTest, TheLastGenericPoolerCreatedIsTheRegisteredOne) {
  StartScene();
  EXPECT_EQ(PoolingExt::GenericPooler(), genericPooler);
  EXPECT_EQ(PoolingExt::AutoPooler(), autoPooler);  // and it did not take the generic slot

  // Registration happens as the component is added, so the new pooler replaces the earlier one
  // without a frame being stepped.
  auto& later = engine::Scene::Current().CreateObject("More Pools").AddComponent<GenericPooler>();

  EXPECT_EQ(PoolingExt::GenericPooler(), &later);
}

TEST_F(PoolingExtTest, TolerantFormsDoNothingOnceThePoolerIsDestroyed) {
  StartScene();
  TestElement& waiting = Take(coin);
  waiting.Decommission();
  TestElement& handedOut = Take(coin);
  handedOut.returns = TestElement::Returns::Tolerant;

  engine::Destroy(genericPooler->sceneObject());
  host->Step(1);
  // Destroying the pooler must also clear its registration. A stale pointer here would send the
  // calls below into a destroyed object.
  ASSERT_EQ(PoolingExt::GenericPooler(), nullptr);

  EXPECT_NO_THROW(handedOut.Decommission());
  EXPECT_NO_THROW(PoolingExt::RemoveFromPool(handedOut));
  // Decommission does not touch this flag itself; taking the element back is what clears it. It
  // therefore stays set when no pooler is there to accept the return.
  EXPECT_TRUE(handedOut.IsCommissioned());  // nobody took it back
  // Copies outlive their pooler; destroying them now reaches no pool.
  engine::Destroy(waiting.sceneObject());
  engine::Destroy(handedOut.sceneObject());
  host->Step(1);
  EXPECT_EQ(CopiesOf(coin), 0);
  EXPECT_EQ(LogLines().Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(LogLines().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(PoolingExtTest, OperationsThatNeedAMissingPartThrowNamingIt) {
  // Starts a scene with no poolers and no pre-warmer instead of calling StartScene. The element is
  // added by hand, since no pool could supply one.
  host = std::make_unique<engine::HeadlessHost>();
  host->Start({});
  engine::Scene::Current().CreateObject("Element").AddComponent<TestElement>();
  auto& element = *engine::Scene::Current().FindObjectOfType<TestElement>();

  struct Case {
    const char* missing;
    std::function<void()> call;
  };
  const Case cases[] = {
      {"GenericPooler", [&] { PoolingExt::Pool<TestElement>(coin); }},
      {"AutoPooler", [&] { PoolingExt::AutoPool<TestElement>(coin); }},
      {"GenericPooler", [&] { PoolingExt::ReturnToPool(element); }},
      {"GenericPooler", [&] { PoolingExt::SustainPool(coin, 1, {}); }},
      {"AutoPooler", [&] { PoolingExt::SustainAutoPool(coin, 1, {}); }},
      {"GenericPooler", [&] { PoolingExt::ForceDecommissionAll(); }},
      {"PoolingPreWarmer", [&] { PoolingExt::AddEntryGeneric(coin, 1); }},
      {"PoolingPreWarmer", [&] { PoolingExt::AddEntryAuto(coin, 1); }},
  };
  // The message must contain the name of the absent part, so a pooler error raised for a missing
  // pre-warmer would fail here.
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << "no error for a missing " << c.missing;
    } catch (const std::logic_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.missing), std::string::npos) << error.what();
    }
  }
  EXPECT_NO_THROW(PoolingExt::TryReturnToPool(element));
  EXPECT_NO_THROW(PoolingExt::RemoveFromPool(element));
}

TEST_F(PoolingExtTest, ForceDecommissionAllWithoutAnAutoPoolerChangesNothing) {
  StartScene();
  TestElement& element = Take(coin);
  engine::Destroy(autoPooler->sceneObject());
  host->Step(1);

  // Both poolers have to be found before any element is touched. The coin element belongs to the
  // generic pooler, which still exists, yet it must stay commissioned because the call as a whole
  // fails.
  EXPECT_THROW(PoolingExt::ForceDecommissionAll(), std::logic_error);
  EXPECT_EQ(element.decommissions, 0);
  EXPECT_TRUE(element.IsCommissioned());
}

TEST_F(PoolingExtTest, ReturningAnElementThatNamesNoPoolWarnsAndChangesNothing) {
  StartScene();
  TestElement& element = Take(coin);
  const int realPool = element.PoolRef();
  // Points the element at an id that no pool has, while its real pool still lists it as in use.
  element.SetPoolRef(realPool + 1000);

  element.Decommission();

  // Only the return is refused. Decommission has already deactivated and parked the object by
  // then, but the commissioned flag and both lists keep their values.
  EXPECT_TRUE(element.IsCommissioned());
  EXPECT_EQ(PoolOf(coin).AvailableElementsCount(), 0);
  EXPECT_EQ(PoolOf(coin).InUseElements().size(), 1u);
  ASSERT_EQ(LogLines().Count(engine::LogLevel::Warning), 1u);
  const engine::LogEntry line = LogLines().Of(engine::LogLevel::Warning).front();
  EXPECT_NE(line.message.find("GenericPooler::"), std::string::npos) << line.message;
  EXPECT_NE(line.message.find("TestElement (Coin)"), std::string::npos) << line.message;
  EXPECT_EQ(line.context, "Coin");
}

TEST_F(PoolingExtTest, ReturnsGoToThePoolerThatUsesAutoPoolNames) {
  StartScene();
  TestElement& generic = Take(coin);
  // The same template gets a separate pool in each pooler, so the template alone cannot say where
  // a return belongs. Each element's UsesAutoPool flag decides.
  TestElement& automatic = PoolingExt::AutoPool<TestElement>(coin);

  EXPECT_FALSE(generic.UsesAutoPool());
  EXPECT_TRUE(automatic.UsesAutoPool());
  generic.Decommission();
  automatic.Decommission();

  EXPECT_EQ(PoolOf(coin).AvailableElements(), std::vector<IGenericPoolElement*>{&generic});
  EXPECT_EQ(autoPooler->PoolFor(coin)->AvailableElements(),
            std::vector<IGenericPoolElement*>{&automatic});
}

TEST_F(PoolingExtTest, ForceDecommissionAllCoversBothPoolers) {
  StartScene();
  TestElement& generic = Take(coin);
  TestElement& automatic = PoolingExt::AutoPool<TestElement>(gem);

  PoolingExt::ForceDecommissionAll();

  EXPECT_EQ(generic.decommissions, 1);
  EXPECT_EQ(automatic.decommissions, 1);
  EXPECT_FALSE(autoPooler->PoolFor(gem)->HasInUseElements());
  EXPECT_EQ(autoPooler->PoolFor(gem)->AvailableElementsCount(), 1);
}

// A hierarchy about to go (a finished stage) hands back the elements parented into it: they
// outlive it in their pool and serve the next taker without a new copy.
TEST_F(PoolingExtTest, DecommissionBelowKeepsTheElementsOfADoomedHierarchy) {
  StartScene();
  engine::SceneObject& stage = engine::Scene::Current().CreateObject("Stage");
  engine::SceneObject& enemy = engine::Scene::Current().CreateObject("Enemy", &stage);
  TestElement& held = Take(coin);
  // Places the element two levels below the stage, so looking only at the stage's direct children
  // would miss it.
  held.transform().SetParent(&enemy.transform());
  TestElement& spare = Take(gem);  // elsewhere: left alone

  // Must run before the stage is destroyed, because an element still parented under it would be
  // destroyed along with it.
  PoolingExt::DecommissionBelow(stage);
  engine::Scene::Current().Destroy(stage);
  engine::Scene::Current().FlushDestroyed();

  EXPECT_EQ(held.decommissions, 1);
  // Being returned is not enough: the element must also be detached, or it would go down with the
  // enemy.
  EXPECT_EQ(held.transform().Parent(), nullptr);
  EXPECT_EQ(spare.decommissions, 0);
  EXPECT_EQ(PoolOf(coin).AvailableElements(), std::vector<IGenericPoolElement*>{&held});
  EXPECT_EQ(&Take(coin), &held) << "the next taker gets it back";
  EXPECT_EQ(CopiesOf(coin), 1);
}

}  // namespace
