/*
 * Checks what the debug components write to the log, read back through LogLines. Enable and
 * disable messages are provoked by switching an object on and off; the parent message comes from
 * running frames on a headless host.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/HeadlessHost.h"
#include "engine/core/Scene.h"
#include "framework/utility/components/DebugDisabled.h"
#include "framework/utility/components/DebugEnabled.h"
#include "framework/utility/components/DebugParent.h"
#include "tests/support/CleanStartTest.h"

namespace {

class DebugComponentsTest : public testsupport::CleanStartTest {};

TEST_F(DebugComponentsTest, EnabledAndDisabledLogEachSwitchWithTheObject) {
  auto& scene = engine::Scene::Current();
  engine::SceneObject& object = scene.CreateObject("Gate");
  object.AddComponent<DebugEnabled>();
  object.AddComponent<DebugDisabled>();
  object.SetActive(false);
  object.SetActive(true);
  object.SetActive(false);

  std::vector<std::string> lines;
  for (const auto& entry : LogLines().Entries()) {
    lines.push_back(entry.message);
    EXPECT_EQ(entry.context, "Gate");
  }
  // The first line comes from adding DebugEnabled to an object that is already active. The three
  // switches that follow give one line each, because each component reports only its own
  // direction.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "DebugEnabled:: (Gate) enabled", "DebugDisabled:: (Gate) disabled",
                       "DebugEnabled:: (Gate) enabled", "DebugDisabled:: (Gate) disabled"}));
}

TEST_F(DebugComponentsTest, ParentIsLoggedEveryFrame) {
  engine::HeadlessHost host;
  host.Start([](engine::Scene& scene) {
    engine::SceneObject& stage = scene.CreateObject("Stage");
    scene.CreateObject("Row", &stage).AddComponent<DebugParent>();
    scene.CreateObject("Root").AddComponent<DebugParent>();
  });
  host.Step(3);
  // Two objects carry DebugParent and three frames run, so 2 * 3 = 6 lines; any other Info line
  // would break the count.
  EXPECT_EQ(LogLines().Count(engine::LogLevel::Info), 6u);
  EXPECT_TRUE(LogLines().Contains("DebugParent:: (Row) parent Stage (Transform)"));
  const auto& entries = LogLines().Entries();
  EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const auto& entry) {
    return entry.message == "DebugParent:: (Root) no parent";
  }));
}

}  // namespace
