#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/ScratchFolder.h"
#include "tests/support/game/ProgramRun.h"

namespace {

using ::testing::_;
using ::testing::AllOf;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

class MonkeyProgramTest : public ::testing::TestWithParam<int> {
 protected:
  ProgramRun Run(const std::string& arguments) const {
    return RunProgram(KNOCKLINE_PROGRAM, arguments, _scratch.Path());
  }
  std::string DataDir(const std::string& name) const { return _scratch.At(name).string(); }

  testsupport::ScratchFolder _scratch{"knockline-monkey"};
};

// Random input over every screen, then the bot plays a level: the game came through whole,
// and the monkey's own random source makes a seed's run the same run every time.
TEST_P(MonkeyProgramTest, TheGameComesThroughAndASeedGivesTheSameRun) {
  const std::string seed = std::to_string(GetParam());
  std::string verdicts[2];
  for (int i = 0; i < 2; ++i) {
    const std::string data = DataDir("data" + std::to_string(i));
    const ProgramRun run =
        Run("--headless --monkey 4000 --seed " + seed + " --data-dir " + Quoted(data));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_THAT(run.out, StartsWith("monkey: seed " + seed + ", 4000 frames: "));
    EXPECT_THAT(run.out, EndsWith("; ok\n"));
    // The leading space matters: without it, a count such as 10 would match as well.
    EXPECT_THAT(run.out, Not(HasSubstr(" 0 taps on buttons")));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data) / "Data" / "PlayerData.dat"));
    verdicts[i] = run.out;
  }
  EXPECT_EQ(verdicts[0], verdicts[1]);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyProgramTest, ::testing::Values(1, 7, 12, 23));

// Borrows the helpers for cases that need no seed. They are written with TEST_F, so they have no
// parameter and must not call GetParam.
class MonkeyVerdictTest : public MonkeyProgramTest {};

TEST_F(MonkeyVerdictTest, WithoutADataFolderItPlaysInATemporaryOneAndLeavesNothing) {
  const std::filesystem::path temporary = _scratch.At("tmp");
  std::filesystem::create_directories(temporary);
  const char* before = ::getenv("TMPDIR");
  // Copied before setenv, which may make the pointer from getenv invalid; after that, the pointer
  // is only tested for null.
  const std::string kept = before ? before : "";
  ::setenv("TMPDIR", temporary.c_str(), 1);
  const ProgramRun run = Run("--headless --monkey 300 --seed 3");
  // Put back before the ASSERT below, which may leave the test early and would let the changed
  // variable reach later tests.
  if (before)
    ::setenv("TMPDIR", kept.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(std::filesystem::is_empty(temporary));
}

// A folder of the game's data made a file: the verdict fails, naming what went wrong, and the
// folder is kept to look into.
TEST_F(MonkeyVerdictTest, AFolderTheGameCannotWriteFailsTheVerdictNamingWhy) {
  struct Case {
    const char* blocked;
    ::testing::Matcher<const std::string&> out;
    ::testing::Matcher<const std::string&> err;
  };
  const Case cases[] = {
      // No save can be written, so the save cannot be read back.
      {"Data", AllOf(HasSubstr("FAILED: the save "), HasSubstr("does not decode")), _},
      // The save works but the analytics journal cannot be written: the game came through,
      // its record did not.
      {"Analytics", EndsWith("FAILED: a save or a journal entry could not be written\n"),
       HasSubstr("the first: JsonLinesJournal:: Failed to write to")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocked);
    const std::string data = DataDir(std::string("blocked-") + c.blocked);
    std::filesystem::create_directories(data);
    std::ofstream(std::filesystem::path(data) / c.blocked) << "not a folder";
    const ProgramRun run = Run("--headless --monkey 300 --seed 3 --data-dir " + Quoted(data));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.out, c.out);
    EXPECT_THAT(run.err, c.err);
    EXPECT_THAT(run.err, HasSubstr("the monkey's data folder is kept: " + data));
  }
}

TEST_F(MonkeyVerdictTest, WrongFlagsAreUsageErrors) {
  for (const char* flags : {"--monkey 0", "--monkey many", "--monkey 10 --autoplay 2",
                            "--monkey 10 --frames 5", "--monkey 10 --replay x"}) {
    const ProgramRun run = Run(std::string("--headless ") + flags);
    EXPECT_EQ(run.exitCode, 2) << flags;
    EXPECT_THAT(run.out, IsEmpty()) << flags;
  }
}

}  // namespace
