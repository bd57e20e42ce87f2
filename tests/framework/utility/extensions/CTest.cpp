/*
 * Sends one line at three log levels through the static wrappers and reads the captured lines back
 * from the fixture. Debug builds must record each with its level and context object; with NDEBUG
 * defined the same calls must leave the log empty.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "framework/utility/extensions/C.h"
#include "tests/support/CleanStartTest.h"

namespace {

class CTest : public testsupport::CleanStartTest {};

TEST_F(CTest, LogsAtEachLevelInDebugBuildsOnly) {
  engine::SceneObject& gate = engine::Scene::Current().CreateObject("Gate");
  Utility::C::Log("info", &gate);
  Utility::C::LogWarning("warning");
  Utility::C::LogError("error", &gate);
#ifndef NDEBUG
  // Stops the test on a wrong count, because the next checks index entry 0.
  ASSERT_EQ(LogLines().Entries().size(), 3u);
  EXPECT_EQ(LogLines().Entries()[0].level, engine::LogLevel::Info);
  EXPECT_EQ(LogLines().Entries()[0].context, "Gate");
  EXPECT_EQ(LogLines().Count(engine::LogLevel::Warning), 1u);
  EXPECT_EQ(LogLines().Count(engine::LogLevel::Error), 1u);
#else
  EXPECT_TRUE(LogLines().Entries().empty());
#endif
}

}  // namespace
