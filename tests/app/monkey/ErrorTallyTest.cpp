/*
 * Logs a fixed mix of warnings, information and errors while an ErrorTally exists, and checks what
 * it counts and which messages it keeps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/monkey/ErrorTally.h"
#include "framework/update/UpdateLog.h"
#include "tests/support/CleanStartTest.h"

namespace {

using ::testing::ElementsAre;

class ErrorTallyTest : public testsupport::CleanStartTest {};

TEST_F(ErrorTallyTest, CountsErrorsAlsoWithTheOutputOffAndTellsTheUpdateSystemsLinesApart) {
  ErrorTally tally;
  engine::Log::SetOutputEnabled(false);
  engine::Log::Warning("a warning is no fault");
  engine::Log::Info("nor is a line of information");
  engine::Log::Error(std::string(UpdateLog::kLateUpdateFailure) + "boom Stack: ");
  UpdateLog::DestroyedWhileRegistered("UpdateSystem", "IUpdatable");
  for (int i = 0; i < 3; ++i) engine::Log::Error("Routine:: Unhandled ex:: " + std::to_string(i));
  // One late-update failure, one destroyed-while-registered report and three routine errors make
  // 5. The first two are the dropped updates, and of the five messages only the first three are
  // kept.
  EXPECT_EQ(tally.Errors(), 5);
  EXPECT_EQ(tally.DroppedUpdates(), 2);
  EXPECT_THAT(tally.FirstErrors(), ElementsAre("[LateUpdate] Unhandled ex:: boom Stack: ",
                                               ::testing::HasSubstr("its updates were dropped"),
                                               "Routine:: Unhandled ex:: 0"));
}

}  // namespace
