/*
 * Checks how objects and components are torn down: when it happens, in what order the hooks run,
 * and what ends along with them. The fixture starts a headless host, and Recorder components note
 * their hooks in a shared journal. Destroy only marks its target, so a test calls Step or RunFor
 * to reach the end of a frame, where the teardown happens. Clear tears down at once.
 */
#include <gmock/gmock.h>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/HeadlessHost.h"
#include "engine/core/Scene.h"
#include "engine/core/Subject.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::Scene;
using engine::SceneObject;
using testing::ElementsAre;
using testsupport::Recorder;

class DestructionTest : public testsupport::CleanStartTest {
 protected:
  void SetUp() override {
    CleanStartTest::SetUp();
    host.Start(nullptr);
  }
  std::vector<std::string> journal;
  engine::HeadlessHost host;
  // Bound while the fixture is constructed, before SetUp starts the host, so the tests rely on the
  // current scene staying the same object through that start.
  Scene& scene = Scene::Current();
};

TEST_F(DestructionTest, DestroyIsDeferredToTheEndOfTheFrameAndTearsDownChildrenFirst) {
  SceneObject& parent = scene.CreateObject("parent");
  parent.AddComponent<Recorder>(journal, "p");
  SceneObject& child = scene.CreateObject("child", &parent);
  child.AddComponent<Recorder>(journal, "c");
  engine::Weak<SceneObject> weakChild(&child);
  host.Step();
  // The first frame is over and the creation hooks have been noted, so clearing here leaves only
  // teardown entries to compare.
  journal.clear();

  scene.Destroy(parent);
  scene.Destroy(parent);  // twice is harmless
  EXPECT_TRUE(parent.IsDestroyPending());
  EXPECT_TRUE(journal.empty()) << "nothing happens before the end of the frame";
  host.Step();
  // OnDisable finishes for the whole subtree before the first OnDestroy runs, and both passes take
  // the child before the parent.
  EXPECT_THAT(journal, ElementsAre("c.OnDisable", "p.OnDisable", "c.OnDestroy", "p.OnDestroy"));
  EXPECT_FALSE(weakChild);
  EXPECT_EQ(scene.FindRoot("parent"), nullptr);
}

TEST_F(DestructionTest, TheLifetimeTokenEndsItsSubscriptionsAlsoOnANeverActiveObject) {
  engine::Subject<int> signal;
  std::vector<int> seen;
  for (bool active : {true, false}) {
    SceneObject& o = scene.CreateObject("listener");
    o.SetActive(active);
    auto& token = o.AddComponent<engine::DestroyNotifier>();
    signal.Subscribe([&](int v) { seen.push_back(v); }).AddTo(token);
    scene.Destroy(o);
  }
  // Both objects are only marked so far, so both listeners still receive the 1. The teardown in
  // Step ends them before the 2 is sent, which leaves two entries of 1.
  signal.OnNext(1);
  host.Step();
  signal.OnNext(2);
  EXPECT_THAT(seen, ElementsAre(1, 1));
  EXPECT_EQ(signal.SubscriberCount(), 0u);
}

// Subscribes to `signal` from its OnDestroy, after the token (added later, so torn down
// first) has fired.
class LateSubscriber : public engine::Component {
 public:
  // The token is a reference to the caller's pointer, which is still null when this component is
  // made and must be filled in before OnDestroy reads it.
  LateSubscriber(engine::Subject<>& signal, engine::DestroyNotifier*& token)
      : _signal(signal), _token(token) {}

 protected:
  void OnDestroy() override {
    _signal.Subscribe([] {}).AddTo(*_token);
  }

 private:
  engine::Subject<>& _signal;
  engine::DestroyNotifier*& _token;
};

TEST_F(DestructionTest, SubscribingOnAFiredTokenEndsAtOnce) {
  engine::Subject<> signal;
  engine::DestroyNotifier* token = nullptr;
  SceneObject& o = scene.CreateObject("o");
  o.AddComponent<LateSubscriber>(signal, token);
  token = &o.AddComponent<engine::DestroyNotifier>();
  scene.Destroy(o);
  host.Step();
  EXPECT_EQ(signal.SubscriberCount(), 0u);
}

TEST_F(DestructionTest, DelayedCallsEndWithTheirComponent) {
  SceneObject& o = scene.CreateObject("o");
  auto& r = o.AddComponent<Recorder>(journal, "r");
  int calls = 0;
  r.Invoke("Ring", 0.1f, [&] { ++calls; });
  EXPECT_TRUE(r.IsInvoking("Ring"));
  scene.Destroy(o);
  // The object goes at the end of the first frame, before the 0.1 s delay is over, and the run
  // then continues well past the due time.
  host.RunFor(0.5f);
  EXPECT_EQ(calls, 0);
}

TEST_F(DestructionTest, DestroyingOneComponentLeavesTheObject) {
  SceneObject& o = scene.CreateObject("o");
  auto& a = o.AddComponent<Recorder>(journal, "a");
  o.AddComponent<Recorder>(journal, "b");
  host.Step();
  journal.clear();
  scene.Destroy(a);
  host.Step();
  EXPECT_THAT(journal, ElementsAre("a.OnDisable", "a.OnDestroy"));
  EXPECT_EQ(o.Components().size(), 1u);
}

class FailingOnDestroy : public engine::Component {
 protected:
  void OnDestroy() override { throw std::runtime_error("boom"); }
};

TEST_F(DestructionTest, AFailingHookIsLoggedAndTheTeardownGoesOn) {
  SceneObject& o = scene.CreateObject("o");
  o.AddComponent<Recorder>(journal, "first");
  // Components go last first, so this one throws before the Recorder's OnDestroy, whose entry then
  // shows that the teardown went on.
  o.AddComponent<FailingOnDestroy>();
  host.Step();
  journal.clear();
  scene.Destroy(o);
  host.Step();
  EXPECT_THAT(journal, ElementsAre("first.OnDisable", "first.OnDestroy"));
  EXPECT_TRUE(LogLines().Contains("FailingOnDestroy::OnDestroy Unhandled ex:: boom"));
}

TEST_F(DestructionTest, ClearingTheSceneLeavesNoObjectBehind) {
  const std::size_t before = engine::LiveObjectCount();
  SceneObject& root = scene.CreateObject("root");
  scene.CreateObject("child", &root).AddComponent<Recorder>(journal, "c");
  scene.Clear();
  EXPECT_EQ(engine::LiveObjectCount(), before);
  // No frame runs in this test, so there is no Start entry between OnEnable and OnDisable.
  EXPECT_THAT(journal, ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable", "c.OnDestroy"));
}

#ifndef NDEBUG
using DestructionDeathTest = DestructionTest;

TEST_F(DestructionDeathTest, ReachingThroughAReferenceToNoObjectIsCaught) {
  SceneObject& gone = scene.CreateObject("gone");
  const engine::Weak<SceneObject> destroyed(&gone);
  const engine::Weak<SceneObject> unset;
  scene.Destroy(gone);
  host.Step();
  EXPECT_DEATH((void)destroyed->Name(), "Weak: -> on an object that is destroyed or was never set");
  EXPECT_DEATH((void)unset->Name(), "Weak: -> on an object that is destroyed or was never set");
}
#endif

// Ids order what happens together (triggers entered in one frame), so a new object's id must
// not hang on the order the freed ones went in: standard libraries destroy a vector's elements
// in opposite orders. New objects take the lowest free slots.
TEST_F(DestructionTest, NewObjectsTakeTheLowestFreeSlotsWhateverOrderTheyWereFreedIn) {
  SceneObject* made[] = {&scene.CreateObject("a"), &scene.CreateObject("b"),
                         &scene.CreateObject("c")};
  std::vector<std::uint32_t> freed;
  for (SceneObject* object : made) freed.push_back(object->Id().index);
  host.Step();
  // A frame for each object fixes the order of freeing. With slots 0, 1 and 2 they are freed as 0,
  // 2, 1: reusing the last freed first would give 1, 2, 0, while taking the lowest gives 0, 1, 2
  // again.
  for (SceneObject* object : {made[0], made[2], made[1]}) {
    scene.Destroy(*object);
    host.Step();
  }
  std::vector<std::uint32_t> taken;
  for (int i = 0; i < 3; ++i) taken.push_back(scene.CreateObject("new").Id().index);
  EXPECT_EQ(taken, freed);
}

}  // namespace
