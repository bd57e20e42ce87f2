/*
 * Checks how startup hooks relate to the life of a host: when they may be added, that they run
 * once, and what a failing composition leaves behind. Installed hooks append their names to the
 * fixture's list, which shows which of them ran.
 */
#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/core/HeadlessHost.h"
#include "engine/core/Scene.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::Application;
using engine::StartupStage;
using testing::ElementsAre;
using testing::HasSubstr;

class StartupTest : public testsupport::CleanStartTest {
 protected:
  void Install(StartupStage stage, const std::string& name) {
    // The name is captured by copy because the hook runs long after Install has returned.
    Application::AddStartupHook(stage, name, [this, name] { ran.push_back(name); });
  }
  std::vector<std::string> ran;
};

TEST_F(StartupTest, HooksAddedBeforeTheHostIsBuiltAreRefusedByNameAndKept) {
  Install(StartupStage::BeforeFirstScene, "PlayerProfile");
  Install(StartupStage::AfterFirstScene, "UpdateSystem");
  try {
    // The constructor itself must throw. Going on would start the services clean and silently drop
    // both hooks.
    engine::HeadlessHost host;
    ADD_FAILURE() << "the host was built and its clean start dropped the hooks";
  } catch (const std::logic_error& e) {
    EXPECT_THAT(e.what(), HasSubstr("'PlayerProfile', 'UpdateSystem' were added before the host"));
    EXPECT_THAT(e.what(), HasSubstr("Build the host first"));
  }
  EXPECT_THAT(Application::StartupHookNames(), ElementsAre("PlayerProfile", "UpdateSystem"));
}

TEST_F(StartupTest, EachHostRunsTheHooksAddedForItOnce) {
  {
    engine::HeadlessHost first;
    Install(StartupStage::AfterFirstScene, "first");
    first.Start(nullptr);
    // A host can be started once; the refused second call must not run the hook again.
    EXPECT_THROW(first.Start(nullptr), std::logic_error);
  }
  engine::HeadlessHost second;  // the first run's hooks ran: nothing is refused
  Install(StartupStage::AfterFirstScene, "second");
  second.Start(nullptr);
  EXPECT_THAT(ran, ElementsAre("first", "second"));
}

TEST_F(StartupTest, AFailingCompositionStillCreatesWhatItMadeAndReachesTheCaller) {
  std::vector<std::string> journal;  // outlives the host, which tears the scene down
  engine::HeadlessHost host;
  Install(StartupStage::AfterFirstScene, "after");
  // The exception ends the composition, but the load is still closed, so the object made before it
  // gets its hooks. The startup stage after the first scene is then skipped.
  EXPECT_THROW(host.Start([&](engine::Scene& scene) {
    scene.CreateObject("made").AddComponent<testsupport::Recorder>(journal, "made");
    throw std::runtime_error("bad content");
  }),
               std::runtime_error);
  EXPECT_THAT(journal, ElementsAre("made.Awake", "made.OnEnable"));
  EXPECT_FALSE(engine::Scene::Current().IsLoading());
  EXPECT_TRUE(ran.empty());
}

}  // namespace
