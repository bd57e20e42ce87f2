/*
 * Checks when components are created, enabled, started and disabled, and what happens when a hook
 * throws or moves objects during a walk. Activation goes parent first and in the order of adding,
 * and deactivation goes exactly the other way. Recorder and Failing components write each hook to
 * the journal, whose entries are then compared in order. Outside a scene load, adding a component
 * to an active object runs its Awake and OnEnable at once; Start waits for a frame, so tests that
 * need it make their own host.
 */
#include <gmock/gmock.h>

#include "engine/core/HeadlessHost.h"
#include "engine/core/Scene.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::Scene;
using engine::SceneObject;
using testing::ElementsAre;
using testing::HasSubstr;
using testsupport::Recorder;

// A recorder that throws from one chosen hook, after noting it.
class Failing : public Recorder {
 public:
  Failing(std::vector<std::string>& journal, std::string tag, std::string failingHook)
      : Recorder(journal, std::move(tag)), _failingHook(std::move(failingHook)) {}

 protected:
  // These three replace the Recorder's own versions, so each hook is still noted once, by
  // NoteAndFail. Start is not replaced and keeps the Recorder's behaviour, which the test of a
  // failing OnEnable relies on.
  void Awake() override { NoteAndFail("Awake"); }
  void OnEnable() override { NoteAndFail("OnEnable"); }
  void OnDisable() override { NoteAndFail("OnDisable"); }

 private:
  void NoteAndFail(const char* hook) {
    // Noted before the throw, so the journal also shows the hook that failed.
    Note(hook);
    if (_failingHook == hook) throw std::runtime_error(std::string(hook) + " failed");
  }
  std::string _failingHook;
};

// Moves an object under another from its OnEnable, or from its OnDestroy.
class Mover : public engine::Component {
 public:
  // Keeps references only, so both objects must still exist when the chosen hook runs.
  Mover(SceneObject& moved, SceneObject& to, bool onDestroy)
      : _moved(moved), _to(to), _onDestroy(onDestroy) {}

 protected:
  void OnEnable() override {
    if (!_onDestroy) _moved.SetParent(&_to);
  }
  void OnDestroy() override {
    if (_onDestroy) _moved.SetParent(&_to);
  }

 private:
  SceneObject& _moved;
  SceneObject& _to;
  bool _onDestroy;
};

class LifecycleTest : public testsupport::CleanStartTest {
 protected:
  std::vector<std::string> journal;
  Scene& scene = Scene::Current();
};

TEST_F(LifecycleTest, ActivationWalksParentFirstAndStartsBeforeTheFirstFrame) {
  engine::HeadlessHost host;
  host.Start([&](Scene& s) {
    SceneObject& parent = s.CreateObject("parent");
    parent.AddComponent<Recorder>(journal, "p1");
    SceneObject& child = s.CreateObject("child", &parent);
    child.AddComponent<Recorder>(journal, "c");
    // Added after the child's component, yet expected before it: the walk at the end of the load
    // finishes all components of an object before it goes down to the children.
    parent.AddComponent<Recorder>(journal, "p2");
    EXPECT_TRUE(journal.empty()) << "nothing is created while the scene loads";
  });
  EXPECT_THAT(journal, ElementsAre("p1.Awake", "p1.OnEnable", "p2.Awake", "p2.OnEnable", "c.Awake",
                                   "c.OnEnable"));
  journal.clear();
  host.Step();
  EXPECT_THAT(journal, ElementsAre("p1.Start", "p2.Start", "c.Start"));
  journal.clear();
  host.Step(3);
  EXPECT_TRUE(journal.empty()) << "Start runs once";
}

TEST_F(LifecycleTest, DeactivationWalksChildrenFirstAndLastComponentFirst) {
  SceneObject& parent = scene.CreateObject("parent");
  parent.AddComponent<Recorder>(journal, "p1");
  parent.AddComponent<Recorder>(journal, "p2");
  SceneObject& child = scene.CreateObject("child", &parent);
  child.AddComponent<Recorder>(journal, "c");
  journal.clear();

  parent.SetActive(false);
  EXPECT_THAT(journal, ElementsAre("c.OnDisable", "p2.OnDisable", "p1.OnDisable"));
  EXPECT_FALSE(child.ActiveInHierarchy());
  // The child's own switch is untouched by the parent's, which is why switching the parent back on
  // is enough to enable the child again.
  EXPECT_TRUE(child.ActiveSelf());

  journal.clear();
  parent.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("p1.OnEnable", "p2.OnEnable", "c.OnEnable"))
      << "Awake runs only the first time";
}

TEST_F(LifecycleTest, InactiveChildIsCreatedAtItsFirstActivation) {
  SceneObject& root = scene.CreateObject("root");
  SceneObject& hidden = scene.CreateObject("hidden", &root);
  // Switched off before the component is added; on an active object AddComponent would run Awake
  // right away.
  hidden.SetActive(false);
  auto& recorder = hidden.AddComponent<Recorder>(journal, "h");
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(recorder.IsAwake());
  hidden.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("h.Awake", "h.OnEnable"));
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotEnabledOrStarted) {
  engine::HeadlessHost host;
  Recorder* recorder = nullptr;
  host.Start([&](Scene& s) {
    recorder = &s.CreateObject("o").AddComponent<Recorder>(journal, "r");
    // Still inside the load, so the component is disabled before the walk reaches it: it gets
    // Awake but no OnEnable, and Start waits until it is enabled.
    recorder->SetEnabled(false);
  });
  host.Step(2);
  EXPECT_THAT(journal, ElementsAre("r.Awake"));
  recorder->SetEnabled(true);
  host.Step();
  EXPECT_THAT(journal, ElementsAre("r.Awake", "r.OnEnable", "r.Start"));
}

TEST_F(LifecycleTest, TemplateCopyRunsItsRecipeBeforeAnyComponentIsCreated) {
  // Three outcomes: -1 if the recipe never ran, 0 if the component was not yet awake inside it, 1
  // if it was.
  int builtWhileAwake = -1;
  engine::Template tpl("Coin",
                       [&](SceneObject& root) {
                         auto& r = root.AddComponent<Recorder>(journal, "coin");
                         builtWhileAwake = r.IsAwake();
                         root.SetLayer(5);
                       },
                       {.position = {1, 2, 3}});
  SceneObject& copy = scene.Instantiate(tpl);
  EXPECT_EQ(builtWhileAwake, 0);
  EXPECT_EQ(copy.Name(), "Coin");
  EXPECT_EQ(copy.SourceTemplate(), &tpl);
  EXPECT_EQ(copy.Layer(), 5);
  EXPECT_EQ(copy.transform().Position(), glm::vec3(1, 2, 3));
  EXPECT_THAT(journal, ElementsAre("coin.Awake", "coin.OnEnable"));

  SceneObject& placed = scene.Instantiate(tpl, {5, 0, 0}, glm::quat(1, 0, 0, 0), &copy);
  // The parent stands at (1, 2, 3), so taking the position as an offset from it would give (6, 2,
  // 3) instead.
  EXPECT_EQ(placed.transform().Position(), glm::vec3(5, 0, 0)) << "given positions are world";
  EXPECT_EQ(placed.Parent(), &copy);
}

TEST_F(LifecycleTest, MisuseIsRefusedWithANamedError) {
  SceneObject& a = scene.CreateObject("a");
  SceneObject& b = scene.CreateObject("b", &a);
  // b is already a child of a, so this would close a loop in the hierarchy.
  EXPECT_THROW(a.SetParent(&b), std::invalid_argument);
  // 32 is the first layer past the top of the range, which ends at 31.
  EXPECT_THROW(a.SetLayer(32), std::out_of_range);
  auto& r = a.AddComponent<Recorder>(journal, "r");
  try {
    engine::DestroyNotifier* unset = nullptr;
    r.LifetimeToken(unset);
    FAIL();
  } catch (const std::logic_error& e) {
    // The message starts with the component's type and the object's name, so a pointer that was
    // left unset can be traced to its owner.
    EXPECT_THAT(e.what(), testing::HasSubstr("Recorder:: (a) "));
  }
}

TEST_F(LifecycleTest, MovingAChildOutOfAWalkIsRefusedAndTheWalkReachesEverySibling) {
  SceneObject& elsewhere = scene.CreateObject("elsewhere");
  for (const std::string moved : {"a", "b"}) {  // an earlier sibling, the mover itself
    SCOPED_TRACE("the OnEnable of b moves " + moved);
    journal.clear();
    SceneObject& parent = scene.CreateObject("parent");
    // Switched off while the children are built, so that their hooks wait for one walk, the one
    // SetActive(true) starts below.
    parent.SetActive(false);
    SceneObject& a = scene.CreateObject("a", &parent);
    a.AddComponent<Recorder>(journal, "a");
    SceneObject& b = scene.CreateObject("b", &parent);
    SceneObject& c = scene.CreateObject("c", &parent);
    c.AddComponent<Recorder>(journal, "c");
    SceneObject& target = moved == "a" ? a : b;
    // If the move went through, the children after the moved one would shift down a place, and a
    // walk by index would step over c.
    b.AddComponent<Mover>(target, elsewhere, false);
    try {
      parent.SetActive(true);
      ADD_FAILURE() << "the move was allowed";
    } catch (const std::logic_error& e) {
      EXPECT_THAT(e.what(), HasSubstr("SceneObject:: (" + moved + ") cannot leave 'parent'"));
      EXPECT_THAT(e.what(), HasSubstr("move it from Start or a delayed call"));
    }
    EXPECT_EQ(target.Parent(), &parent);
    EXPECT_TRUE(c.ActiveInHierarchy()) << "the sibling after the mover was skipped";
    // c comes after the mover and is still created, so the error from b's OnEnable reaches the
    // caller only once the walk is done.
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "c.Awake", "c.OnEnable"));
    scene.Destroy(parent);
  }
}

TEST_F(LifecycleTest, MovingAnObjectThatIsBeingDestroyedIsRefused) {
  SceneObject& keeper = scene.CreateObject("keeper");
  SceneObject& dying = scene.CreateObject("dying");
  dying.AddComponent<Mover>(dying, keeper, true);
  scene.Clear();  // the last made goes first, while the keeper is still there
  // The refusal happens inside OnDestroy, so it ends up in the log and does not come out of Clear.
  EXPECT_TRUE(LogLines().Contains("SceneObject:: (dying) cannot move while it is being destroyed"));
}

TEST_F(LifecycleTest, AFailingAwakeSwitchesOnlyItsComponentOffAndTheWalkGoesOn) {
  for (const bool duringLoad : {false, true}) {
    SCOPED_TRACE(duringLoad ? "created as a scene load ends" : "created by SetActive");
    journal.clear();
    LogLines().Clear();
    if (duringLoad) scene.BeginLoad();
    SceneObject& object = scene.CreateObject("o");
    // During a load the object stays active and its hooks wait for EndLoad. Otherwise it is
    // switched off here, so that the later SetActive(true) creates everything in one walk.
    object.SetActive(duringLoad);
    object.AddComponent<Recorder>(journal, "a");
    auto& failing = object.AddComponent<Failing>(journal, "f1", "Awake");
    object.AddComponent<Failing>(journal, "f2", "Awake");
    object.AddComponent<Recorder>(journal, "b");
    scene.CreateObject("child", &object).AddComponent<Recorder>(journal, "c");

    // Two components fail in one walk but only one exception can leave it: the first failure is
    // thrown after the walk, and the second goes to the log.
    EXPECT_THROW(duringLoad ? scene.EndLoad() : object.SetActive(true), std::runtime_error);
    EXPECT_TRUE(object.ActiveInHierarchy());
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "f1.Awake", "f2.Awake", "b.Awake",
                                     "b.OnEnable", "c.Awake", "c.OnEnable"));
    EXPECT_FALSE(failing.Enabled());
    EXPECT_TRUE(LogLines().Contains("Failing::Awake Unhandled ex:: Awake failed"))
        << "the second failure is logged";
    journal.clear();
    // A failed Awake counts as done, so enabling the component again runs OnEnable alone.
    failing.SetEnabled(true);
    EXPECT_THAT(journal, ElementsAre("f1.OnEnable")) << "switched on again, without a new Awake";
    scene.Destroy(object);
  }
}

TEST_F(LifecycleTest, AComponentWhoseOnEnableFailsStaysEnabledAndStarts) {
  engine::HeadlessHost host;
  host.Start(nullptr);
  SceneObject& object = scene.CreateObject("o");
  // The exception leaves AddComponent, so the caller gets no reference, but the component stays on
  // the object and is started in the next frame. A failing Awake, by contrast, switches its
  // component off.
  EXPECT_THROW(object.AddComponent<Failing>(journal, "f", "OnEnable"), std::runtime_error);
  host.Step();
  EXPECT_THAT(journal, ElementsAre("f.Awake", "f.OnEnable", "f.Start"));
}

TEST_F(LifecycleTest, AFailingOnDisableStillDeactivatesEverythingElse) {
  SceneObject& object = scene.CreateObject("o");
  object.AddComponent<Recorder>(journal, "a");
  object.AddComponent<Failing>(journal, "f", "OnDisable");
  object.AddComponent<Recorder>(journal, "b");
  scene.CreateObject("child", &object).AddComponent<Recorder>(journal, "c");
  journal.clear();
  EXPECT_THROW(object.SetActive(false), std::runtime_error);
  EXPECT_THAT(journal, ElementsAre("c.OnDisable", "b.OnDisable", "f.OnDisable", "a.OnDisable"));
  journal.clear();
  // The component whose OnDisable threw still counts as disabled, so it gets its OnEnable here
  // like the others.
  object.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("a.OnEnable", "f.OnEnable", "b.OnEnable", "c.OnEnable"));
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPose) {
  SceneObject& a = scene.CreateObject("a");
  a.transform().SetPosition({10, 0, 0});
  a.transform().SetLocalScale(glm::vec3(2.f));
  SceneObject& b = scene.CreateObject("b");
  b.transform().SetPosition({1, 1, 1});
  // To stay at (1, 1, 1) under a parent at x = 10 with scale 2, the local position becomes (-4.5,
  // 0.5, 0.5) and the local scale 0.5.
  b.SetParent(&a);
  EXPECT_NEAR(glm::distance(b.transform().Position(), glm::vec3(1, 1, 1)), 0.f, 1e-5f);
  EXPECT_NEAR(b.transform().LossyScale().x, 1.f, 1e-6f);
  EXPECT_EQ(a.FindChild("b"), &b);
  // With a parent it is no longer a root, so the search among the roots must miss it.
  EXPECT_EQ(scene.FindRoot("b"), nullptr);
}

}  // namespace
