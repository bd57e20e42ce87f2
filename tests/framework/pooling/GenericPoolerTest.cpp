/*
 * Drives the generic pooler through the fixture's Take and through elements that hand themselves
 * back inside Decommission, then checks its pools from two sides. The pooler's own lists and
 * totals are compared with CopiesOf, which walks the scene roots, so a copy that one side loses
 * shows up as a difference. PoolOf dereferences the pool without a null check, so something must
 * have created the pool before a test calls it. Destruction is carried out at the end of a frame,
 * which is why a Step(1) follows a trim or destroy before the result is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "framework/pooling/PoolingExt.h"
#include "tests/framework/pooling/PoolingFixture.h"

namespace {

class GenericPoolerTest : public PoolingFixture {
 protected:
  void SetUp() override {
    PoolingFixture::SetUp();
    StartScene();
  }

  // Compares addresses, so two elements in the same state still count as different.
  static bool Contains(const std::vector<IGenericPoolElement*>& list, const TestElement& e) {
    return std::find(list.begin(), list.end(), &e) != list.end();
  }
};

TEST_F(GenericPoolerTest, FirstTakeMakesThePoolAndOneCommissionedCopy) {
  // The lookup alone makes no pool, so null here also shows that the composed scene starts without
  // one.
  EXPECT_EQ(genericPooler->PoolFor(coin), nullptr);

  TestElement& element = Take(coin);

  EXPECT_TRUE(element.IsCommissioned());
  EXPECT_EQ(element.commissions, 1);
  EXPECT_TRUE(element.sceneObject().ActiveSelf());
  EXPECT_FALSE(element.UsesAutoPool());
  ASSERT_NE(genericPooler->PoolFor(coin), nullptr);
  // The element carries only the id of its pool. Looking that id up must lead back to the same
  // pool, since this is how a return finds where to go.
  EXPECT_EQ(element.PoolRef(), PoolOf(coin).Id());
  EXPECT_EQ(genericPooler->PoolById(element.PoolRef()), &PoolOf(coin));
  EXPECT_TRUE(Contains(PoolOf(coin).InUseElements(), element));
  EXPECT_EQ(genericPooler->GetTotalObjectCount(coin), 1);
  EXPECT_EQ(genericPooler->GetTotalObjectCount(gem), 0);
}

TEST_F(GenericPoolerTest, TakeReturnTakeHandsOutTheSameElementWithoutACopy) {
  TestElement& first = Take(coin);
  first.Decommission();
  EXPECT_FALSE(first.IsCommissioned());
  EXPECT_TRUE(Contains(PoolOf(coin).AvailableElements(), first));

  TestElement& again = Take(coin);

  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.commissions, 2);
  EXPECT_TRUE(again.IsCommissioned());
  EXPECT_EQ(CopiesOf(coin), 1);
  EXPECT_EQ(genericPooler->GetTotalObjectCount(coin), 1);
}

TEST_F(GenericPoolerTest, TakesWithNothingWaitingGrowThePoolByOneCopyEach) {
  TestElement& a = Take(coin);
  TestElement& b = Take(coin);
  Take(gem);

  EXPECT_NE(&a, &b);
  EXPECT_EQ(CopiesOf(coin), 2);
  EXPECT_EQ(genericPooler->GetTotalObjectCount(coin), 2);
  EXPECT_EQ(genericPooler->GetTotalObjectCount(gem), 1);
  EXPECT_NE(PoolOf(coin).Id(), PoolOf(gem).Id());
}

// The waiting elements behave as a stack. Returned in the order 0, 2, 1, they come out as 1, 2, 0,
// and the copy count stays at 3 because no take finds the stack empty.
TEST_F(GenericPoolerTest, HandsOutTheMostRecentlyReturnedElementFirst) {
  const std::vector<TestElement*> taken = TakeMany(coin, 3);
  taken[0]->Decommission();
  taken[2]->Decommission();
  taken[1]->Decommission();

  EXPECT_EQ(&Take(coin), taken[1]);
  EXPECT_EQ(&Take(coin), taken[2]);
  EXPECT_EQ(&Take(coin), taken[0]);
  EXPECT_EQ(CopiesOf(coin), 3);
}

TEST_F(GenericPoolerTest, ReturningLeavesTheObjectWhereDecommissionPutIt) {
  TestElement& element = Take(coin);
  element.parkAt = {7.f, 8.f, 9.f};
  element.Decommission();

  EXPECT_EQ(element.transform().Position(), glm::vec3(7.f, 8.f, 9.f));
  EXPECT_FALSE(element.sceneObject().ActiveSelf());
}

TEST_F(GenericPoolerTest, ReturningTwiceIsHarmless) {
  TestElement& element = Take(coin);
  element.Decommission();
  // Decommission has already handed the element back. If this second return listed it again, the
  // two takes below would give the same element to two owners.
  PoolingExt::ReturnToPool(element);

  EXPECT_EQ(PoolOf(coin).AvailableElementsCount(), 1);
  EXPECT_EQ(&Take(coin), &element);
  EXPECT_NE(&Take(coin), &element);
}

// Copies waiting and in use before SustainPool, its target, and what it must leave.
struct SustainCase {
  const char* name;
  int available;
  int inUse;
  int target;
  int availableAfter;
  int copiesAfter;
};

class SustainPoolTest : public GenericPoolerTest,
                        public ::testing::WithParamInterface<SustainCase> {};

TEST_P(SustainPoolTest, CountsOnlyWaitingCopies) {
  const SustainCase& c = GetParam();
  // Takes both groups at once and then returns the first part. For FewerWaitingInUseIgnored that
  // is 5 taken and 2 returned, which leaves 3 in use. A target of 5 then adds 3 copies, giving 5
  // waiting and 8 in all.
  const std::vector<TestElement*> taken = TakeMany(coin, c.available + c.inUse);
  for (int i = 0; i < c.available; ++i) taken[static_cast<std::size_t>(i)]->Decommission();

  PoolingExt::SustainPool(coin, c.target, {2000.f, 2000.f, 2000.f});
  host->Step(1);  // destruction is deferred to the end of the frame

  EXPECT_EQ(genericPooler->PoolFor(coin)->AvailableElementsCount(), c.availableAfter);
  EXPECT_EQ(CopiesOf(coin), c.copiesAfter);
  EXPECT_EQ(genericPooler->GetTotalObjectCount(coin), c.copiesAfter);
}

// A target of zero or below does not mean an empty pool: 5 waiting with target 2 are trimmed to 2,
// but 5 waiting with target 0 stay 5. In NoPoolYet nothing is taken first, so SustainPool itself
// has to create the pool.
INSTANTIATE_TEST_SUITE_P(Cases, SustainPoolTest,
                         ::testing::Values(SustainCase{"NoPoolYet", 0, 0, 4, 4, 4},
                                           SustainCase{"FewerWaitingInUseIgnored", 2, 3, 5, 5, 8},
                                           SustainCase{"MoreWaitingTrimmed", 5, 0, 2, 2, 2},
                                           SustainCase{"ZeroDestroysNone", 5, 0, 0, 5, 5},
                                           SustainCase{"NegativeDestroysNone", 3, 1, -2, 3, 4},
                                           SustainCase{"EqualChangesNothing", 3, 2, 3, 3, 5}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(GenericPoolerTest, PreWarmedCopiesWaitInactiveAtThePreWarmPosition) {
  PoolingExt::SustainPool(coin, 2, {5.f, 6.f, 7.f});

  // No frame is stepped before this check, because growing a pool takes effect within the call,
  // unlike trimming.
  ASSERT_EQ(PoolOf(coin).AvailableElementsCount(), 2);
  for (IGenericPoolElement* element : PoolOf(coin).AvailableElements()) {
    EXPECT_FALSE(element->sceneObject().ActiveSelf());
    EXPECT_EQ(element->transform().Position(), glm::vec3(5.f, 6.f, 7.f));
    EXPECT_FALSE(element->IsCommissioned());
    EXPECT_FALSE(element->UsesAutoPool());
    EXPECT_EQ(element->PoolRef(), PoolOf(coin).Id());
  }
  // The copy is activated by the element's own Commission during the take. The count below stays
  // at 2 because a warmed copy was used.
  EXPECT_TRUE(Take(coin).sceneObject().ActiveSelf());
  EXPECT_EQ(CopiesOf(coin), 2);
}

TEST_F(GenericPoolerTest, TrimKeepsTheElementsHandedOutNext) {
  const std::vector<TestElement*> taken = TakeMany(coin, 3);
  for (TestElement* element : taken) element->Decommission();  // the last is the most recent

  // The elements wait in the order 0, 1, 2, so trimming to 2 has to drop taken[0], the one that
  // would be handed out last. Dropping from the other end would destroy the most recently used
  // copy.
  PoolOf(coin).TrimTo(2);
  host->Step(1);

  EXPECT_EQ(CopiesOf(coin), 2);
  EXPECT_EQ(&Take(coin), taken[2]);
  EXPECT_EQ(&Take(coin), taken[1]);
}

// CopiesOf counts scene roots. If the trim destroyed only the Body child that holds the element,
// the three Nested roots would remain and the count would be 3 instead of 1.
TEST_F(GenericPoolerTest, TrimDestroysTheWholeCopyWhenTheElementSitsOnAChild) {
  engine::Template nested{"Nested", [](engine::SceneObject& root) {
                            root.scene().CreateObject("Body", &root).AddComponent<TestElement>();
                          }};
  PoolingExt::SustainPool(nested, 3, {});

  PoolingExt::SustainPool(nested, 1, {});
  host->Step(1);

  EXPECT_EQ(CopiesOf(nested), 1);
  EXPECT_EQ(PoolOf(nested).AvailableElementsCount(), 1);
}

TEST_F(GenericPoolerTest, ForceDecommissionAllWithNothingInUseDoesNothing) {
  PoolingExt::SustainPool(coin, 3, {});
  for (IGenericPoolElement* element : PoolOf(coin).AvailableElements())
    static_cast<TestElement*>(element)->returns = TestElement::Returns::Never;

  PoolingExt::ForceDecommissionAll();

  for (IGenericPoolElement* element : PoolOf(coin).AvailableElements())
    EXPECT_EQ(static_cast<TestElement*>(element)->decommissions, 0);
  EXPECT_EQ(PoolOf(coin).AvailableElementsCount(), 3);
}

// The coin elements return themselves from inside Decommission, so the in-use list changes while
// the pooler is working through it. Each element must still be reached exactly once, with none
// skipped or repeated.
TEST_F(GenericPoolerTest, ForceDecommissionAllDecommissionsEachHandedOutElementOnce) {
  TestElement& a = Take(coin);
  TestElement& b = Take(coin);
  TestElement& stray = Take(gem);
  stray.returns = TestElement::Returns::Never;  // ends in neither list

  PoolingExt::ForceDecommissionAll();

  EXPECT_EQ(a.decommissions, 1);
  EXPECT_EQ(b.decommissions, 1);
  EXPECT_EQ(stray.decommissions, 1);
  EXPECT_FALSE(PoolOf(coin).HasInUseElements());
  EXPECT_FALSE(PoolOf(gem).HasInUseElements());
  EXPECT_EQ(PoolOf(coin).AvailableElementsCount(), 2);
  // The stray object still exists in the scene, but its pool no longer counts it as waiting or in
  // use.
  EXPECT_EQ(PoolOf(gem).GetTotalObjectCount(), 0);
  // Forgotten, the stray is not handed out again.
  EXPECT_NE(&Take(gem), &stray);
}

TEST_F(GenericPoolerTest, AnElementDestroyedWhileWaitingIsNeverHandedOutAgain) {
  TestElement& kept = Take(coin);
  TestElement& doomed = Take(coin);
  TestElement& doomedThisFrame = Take(coin);
  kept.Decommission();
  doomed.Decommission();
  doomedThisFrame.Decommission();

  engine::Destroy(doomed.sceneObject());
  host->Step(1);
  EXPECT_EQ(PoolOf(coin).AvailableElementsCount(), 2);

  // Still waiting, but already going away at the end of this frame.
  engine::Destroy(doomedThisFrame.sceneObject());
  // The element returned last would normally come first, but it is already marked for destruction.
  // The pool has to pass over it and give out kept instead.
  EXPECT_EQ(&Take(coin), &kept);
  // With kept taken and the doomed one unusable, nothing is left waiting, so this take makes a new
  // copy. After the frame, kept and fresh are the two copies that remain.
  TestElement& fresh = Take(coin);
  EXPECT_NE(&fresh, &doomedThisFrame);
  host->Step(1);
  EXPECT_EQ(CopiesOf(coin), 2);
  EXPECT_EQ(PoolOf(coin).GetTotalObjectCount(), 2);
}

TEST_F(GenericPoolerTest, ADestroyedElementThatWasNeverCreatedLeavesItsPoolToo) {
  // Copies of an inactive template never run their creation hooks, so they get no OnDestroy.
  engine::Template sleeper{"Sleeper", &AddTestElement, {.active = false}};
  PoolingExt::SustainPool(sleeper, 2, {});
  IGenericPoolElement* first = PoolOf(sleeper).AvailableElements().front();
  ASSERT_FALSE(first->IsAwake());

  // The pool has to notice this loss without the element's own OnDestroy. Otherwise it would still
  // list 2 waiting elements and could hand out a destroyed one.
  engine::Destroy(first->sceneObject());
  host->Step(1);

  EXPECT_EQ(PoolOf(sleeper).AvailableElementsCount(), 1);
  EXPECT_EQ(CopiesOf(sleeper), 1);
}

TEST_F(GenericPoolerTest, ATemplateWithoutAnElementIsRefusedByName) {
  engine::Template bare{"Bare", [](engine::SceneObject&) {}};

  try {
    Take(bare);
    FAIL() << "expected std::invalid_argument";
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find("\"Bare\""), std::string::npos) << error.what();
  }
  // After the frame, the refused take must have left neither a copy in the scene nor an entry in
  // the pooler's total.
  host->Step(1);
  EXPECT_EQ(CopiesOf(bare), 0);
  EXPECT_EQ(genericPooler->GetTotalObjectCount(bare), 0);
}

TEST_F(GenericPoolerTest, AskingForAnotherElementTypeThrows) {
  // Returning the coin first leaves a pool with a TestElement waiting, so the request below meets
  // an existing element of the wrong type.
  Take(coin).Decommission();
  EXPECT_THROW(PoolingExt::Pool<OtherElement>(coin), std::logic_error);
}

}  // namespace
