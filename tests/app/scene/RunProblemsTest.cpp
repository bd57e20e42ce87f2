/*
 * Checks how logged warnings and errors become the closing line of a run and its failed or passed
 * result. Messages go to the global log first; a RunProblems then picks them up with NoteLog, and
 * Report writes the line and returns whether the run failed. Errors fail a run, warnings alone do
 * not.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/scene/RunProblems.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "tests/support/CleanStartTest.h"

namespace {

// PrintTo makes a failing test show the case's name instead of its raw bytes.
struct LoggedCase {
  friend void PrintTo(const LoggedCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  int warnings, errors;
  const char* line;  // the closing line, empty for none
  bool fails;
};

// A fixture without a parameter, so the plain TEST_F at the end can share it with the
// parameterized one.
class RunProblemsCountTest : public testsupport::CleanStartTest {};
class RunProblemsTest : public RunProblemsCountTest,
                        public ::testing::WithParamInterface<LoggedCase> {};

// Counted with the output switched off, as the game has it once it runs.
TEST_P(RunProblemsTest, CountsWhatWasLoggedAndFailsOnAnError) {
  const LoggedCase& c = GetParam();
  engine::Application::SetLogEnabled(false);
  // Errors are logged ahead of warnings, so in the mixed case error 0 is the first message of all;
  // swapping the loops would change what that case tests.
  for (int i = 0; i < c.errors; ++i) engine::Log::Error("Update:: error " + std::to_string(i));
  for (int i = 0; i < c.warnings; ++i) engine::Log::Warning("Saver:: warning " + std::to_string(i));
  // Made after the messages were logged: NoteLog has to find what came before the object existed.
  RunProblems problems;
  problems.NoteLog();
  std::ostringstream err;
  EXPECT_EQ(problems.Report(err), c.fails);
  EXPECT_EQ(err.str(), c.line);
  // A window tells only a failed run: its warnings were its own notices.
  std::ostringstream windowErr;
  // A second report from the same object, so reporting must not use up the counts. OneWarning
  // writes its line above and nothing here.
  EXPECT_EQ(problems.Report(windowErr, /*onlyIfFailed=*/true), c.fails);
  EXPECT_EQ(windowErr.str(), c.fails ? c.line : "");
}

INSTANTIATE_TEST_SUITE_P(
    Logged, RunProblemsTest,
    ::testing::Values(LoggedCase{"Nothing", 0, 0, "", false},
                      LoggedCase{"OneWarning", 1, 0,
                                 "1 warning, 0 errors; the first: Saver:: warning 0\n", false},
                      LoggedCase{"WarningsAndAnError", 2, 1,
                                 "2 warnings, 1 error; the first: Update:: error 0\n", true},
                      LoggedCase{"Errors", 0, 3,
                                 "0 warnings, 3 errors; the first: Update:: error 0\n", true}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(RunProblemsCountTest, AFirstMessageOfSeveralLinesStaysOnOneLine) {
  // The line break in the message must come out as a single space, keeping the report to one line.
  engine::Log::Warning("Loader:: two\nlines");
  RunProblems problems;
  problems.NoteLog();
  std::ostringstream err;
  problems.Report(err);
  EXPECT_EQ(err.str(), "1 warning, 0 errors; the first: Loader:: two lines\n");
}

}  // namespace
