/*
 * Checks the log's tally of warnings and errors, and the switch and the hold that decide whether
 * output is written. This state is static and shared between tests, so the fixture has to undo
 * what a test leaves behind.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/StaticServices.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::Log;

class LogTest : public testsupport::CleanStartTest {
 protected:
  // The hold outlives a reset of the static services, so it is released here by hand, or it would
  // reach into the next test.
  void TearDown() override {
    Log::HoldOutputOn(false);
    CleanStartTest::TearDown();
  }
};

// The game switches the output off early; what is lost after that must still be counted.
TEST_F(LogTest, WarningsAndErrorsAreCountedWithTheOutputOffAndTheFirstIsKept) {
  Log::SetOutputEnabled(false);
  Log::Info("not a problem");
  Log::Warning("Saver:: the disk is full");
  Log::Error("Update:: a callback threw");
  Log::Warning("Saver:: still full");
  EXPECT_EQ(Log::Tally().warnings, 2);
  EXPECT_EQ(Log::Tally().errors, 1);
  EXPECT_EQ(Log::Tally().first, "Saver:: the disk is full");

  engine::ResetStaticServices();
  EXPECT_EQ(Log::Tally().warnings + Log::Tally().errors, 0);
  EXPECT_EQ(Log::Tally().first, "");
}

TEST_F(LogTest, AnErrorFirstIsTheFirst) {
  Log::Error("Loader:: broken");
  Log::Warning("Loader:: odd");
  EXPECT_EQ(Log::Tally().first, "Loader:: broken");
}

TEST_F(LogTest, HeldOnTheOutputStaysOnThroughTheSwitchAndAReset) {
  Log::HoldOutputOn(true);
  Log::SetOutputEnabled(false);
  EXPECT_TRUE(Log::OutputEnabled());
  engine::ResetStaticServices();
  // Switched off once more after the reset: output being on by default could otherwise hide a hold
  // that the reset had dropped.
  Log::SetOutputEnabled(false);
  EXPECT_TRUE(Log::OutputEnabled());

  Log::HoldOutputOn(false);
  Log::SetOutputEnabled(false);
  EXPECT_FALSE(Log::OutputEnabled());
}

}  // namespace
