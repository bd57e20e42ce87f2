#include <gmock/gmock.h>

#include "engine/core/HeadlessHost.h"
#include "engine/core/Scene.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::Scene;
using engine::SceneObject;
using testing::ElementsAre;
using testsupport::Recorder;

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
  EXPECT_TRUE(child.ActiveSelf());

  journal.clear();
  parent.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("p1.OnEnable", "p2.OnEnable", "c.OnEnable"))
      << "Awake runs only the first time";
}

TEST_F(LifecycleTest, InactiveChildIsCreatedAtItsFirstActivation) {
  SceneObject& root = scene.CreateObject("root");
  SceneObject& hidden = scene.CreateObject("hidden", &root);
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
    recorder->SetEnabled(false);
  });
  host.Step(2);
  EXPECT_THAT(journal, ElementsAre("r.Awake"));
  recorder->SetEnabled(true);
  host.Step();
  EXPECT_THAT(journal, ElementsAre("r.Awake", "r.OnEnable", "r.Start"));
}

TEST_F(LifecycleTest, TemplateCopyRunsItsRecipeBeforeAnyComponentIsCreated) {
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
  EXPECT_EQ(placed.transform().Position(), glm::vec3(5, 0, 0)) << "given positions are world";
  EXPECT_EQ(placed.Parent(), &copy);
}

TEST_F(LifecycleTest, MisuseIsRefusedWithANamedError) {
  SceneObject& a = scene.CreateObject("a");
  SceneObject& b = scene.CreateObject("b", &a);
  EXPECT_THROW(a.SetParent(&b), std::invalid_argument);
  EXPECT_THROW(a.SetLayer(32), std::out_of_range);
  auto& r = a.AddComponent<Recorder>(journal, "r");
  try {
    r.RequireToken(nullptr);
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_THAT(e.what(), testing::HasSubstr("Recorder on 'a'"));
  }
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPose) {
  SceneObject& a = scene.CreateObject("a");
  a.transform().SetPosition({10, 0, 0});
  a.transform().SetLocalScale(glm::vec3(2.f));
  SceneObject& b = scene.CreateObject("b");
  b.transform().SetPosition({1, 1, 1});
  b.SetParent(&a);
  EXPECT_NEAR(glm::distance(b.transform().Position(), glm::vec3(1, 1, 1)), 0.f, 1e-5f);
  EXPECT_NEAR(b.transform().LossyScale().x, 1.f, 1e-6f);
  EXPECT_EQ(a.FindChild("b"), &b);
  EXPECT_EQ(scene.FindRoot("b"), nullptr);
}

}  // namespace
