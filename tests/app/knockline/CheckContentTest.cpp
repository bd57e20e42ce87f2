/*
 * Runs the built program as a separate process and checks its exit code and both output streams.
 * Sound content gives 0 and a line on standard output, content problems give 1 with a listing on
 * standard error, and wrong arguments give 2. Each test gets its own copy of the content folder,
 * which it may edit, break or thin out before the run. Unless --content or a program placed beside
 * the copy points there, the copy is not what gets checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/game/content/ContentCopy.h"
#include "tests/game/content/ParserReason.h"
#include "tests/support/game/ProgramRun.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

class CheckContentTest : public ::testing::Test {
 protected:
  // Uses the built program unless a test names another, and hands RunProgram the folder that holds
  // the copy.
  ProgramRun Run(const std::string& arguments,
                 const std::string& program = KNOCKLINE_PROGRAM) const {
    return RunProgram(program, arguments, _copy.Folder().parent_path());
  }

  ContentCopy _copy{KNOCKLINE_CONTENT_DIR};
};

TEST_F(CheckContentTest, TheShippedContentIsSound) {
  const ProgramRun run = Run("--check-content");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // No --content is given, so the path is the build's own folder and not the copy. The counts
  // belong to the shipped content: adding a stage, level or model means changing them here.
  EXPECT_EQ(run.out, std::string(KNOCKLINE_CONTENT_DIR) +
                         ": content is sound: 40 stages, 40 levels, 21 body models, 23 enemy "
                         "models\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(CheckContentTest, ABrokenFolderGetsEveryProblemOnALineOfItsOwn) {
  // One fault of each kind: valid JSON with a value of the wrong type, and a file that breaks off.
  // Both must be reported in one run, so the first may not end the check.
  _copy.Edit("squad.json", [](nlohmann::json& j) { j["maxLevel"] = "six"; });
  _copy.Write("stages/02-side-step.json", "{\"track\": ");
  const std::string folder = _copy.Folder().string();

  const ProgramRun run = Run("--check-content --content " + Quoted(folder));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  // The broken text is 10 characters long, so column 11 is just past its end, where a value was
  // due.
  const std::string syntax = folder + "/stages/02-side-step.json: line 1, column 11: ";
  const std::size_t at = run.err.find(syntax);
  ASSERT_NE(at, std::string::npos) << run.err;
  const std::size_t end = run.err.find('\n', at);
  ASSERT_NE(end, std::string::npos) << run.err;
  // The rest of the line is the JSON parser's own wording. It is cut out, checked by itself, and
  // put back into the expected text below, so the whole output can still be compared exactly.
  const std::string reason = run.err.substr(at + syntax.size(), end - at - syntax.size());
  EXPECT_TRUE(IsTheParsersReason(reason, "{\"track\": ")) << reason;
  EXPECT_EQ(run.err,
            folder + "/squad.json: /maxLevel: expected a whole number, found the string \"six\"\n" +
                syntax + reason + "\nknockline: " + folder + ": 2 problems\n");
}

// Thousands of problems are a listing no one reads through: the first few hundred, then how
// many more, and the count of them all.
TEST_F(CheckContentTest, AFloodOfProblemsIsListedInPartAndCountedWhole) {
  _copy.Edit("stages/04-power-up.json", [](nlohmann::json& j) {
    // Counting from 1000 gives every key four digits, so alphabetical order is also number order
    // and the first 300 listed are k1000 to k1299.
    for (int k = 0; k < 1000; ++k) j["track"]["k" + std::to_string(1000 + k)] = 1;
  });
  const std::string folder = _copy.Folder().string();
  const ProgramRun run = Run("--check-content --content " + Quoted(folder));
  EXPECT_EQ(run.exitCode, 1);
  std::vector<std::string> lines;
  // Takes just the text that ends in a newline; a last line without one would be missing from the
  // count.
  for (std::size_t at = 0, end; (end = run.err.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(run.err.substr(at, end - at));
  // 300 problems, one line for the 700 left out, and one for the total of 1000.
  ASSERT_EQ(lines.size(), 302u);
  EXPECT_EQ(lines[0], folder +
                          "/stages/04-power-up.json: /track/k1000: unknown key (the keys "
                          "here are: length, width)");
  EXPECT_THAT(lines[299], StartsWith(folder + "/stages/04-power-up.json: /track/k1299: "));
  EXPECT_EQ(lines[300], "\u2026 and 700 more");
  EXPECT_EQ(lines[301], "knockline: " + folder + ": 1000 problems");
}

// Installed, the program finds the content shipped beside it before the build's own.
TEST_F(CheckContentTest, TheContentBesideTheProgramComesFirst) {
  // Placed next to the copied content folder, as an installed program would be.
  const std::filesystem::path program = _copy.Folder().parent_path() / "knockline";
  std::filesystem::copy_file(KNOCKLINE_PROGRAM, program);
  // Makes the copy differ from the build's content. The build's 40 stage files would pass, so a
  // complaint about 39 proves the copy was the one read.
  _copy.Remove("stages/39-the-apex.json");
  const ProgramRun run = Run("--check-content", program.string());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.err, HasSubstr(_copy.Name("levels.json") + ": /levels: lists 40 levels, but "
                                                             "there are 39 stage files"));
}

TEST_F(CheckContentTest, AnotherFolderIsCheckedAsGiven) {
  const ProgramRun run = Run("--check-content --content " + Quoted(_copy.Folder().string()));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The folder is printed as it was passed; the counts are left to the test of the shipped
  // content.
  EXPECT_THAT(run.out, StartsWith(_copy.Folder().string() + ": content is sound: "));
}

TEST_F(CheckContentTest, WrongArgumentsAreUsageErrors) {
  const ProgramRun unknown = Run("--check-contents");
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_EQ(unknown.err,
            "knockline: The following argument was not expected: --check-contents\n"
            "Run with --help for every flag.\n")
      << "one line and a pointer, not the whole help";

  // A folder that does not exist counts as a wrong argument, exit code 2, and not as content with
  // problems, which would give 1.
  const ProgramRun noFolder = Run("--check-content --content /no/such/folder");
  EXPECT_EQ(noFolder.exitCode, 2);
  EXPECT_THAT(noFolder.err, HasSubstr("/no/such/folder"));

  const ProgramRun noFrames = Run("--frames 0");
  EXPECT_EQ(noFrames.exitCode, 2);
  EXPECT_THAT(noFrames.err, HasSubstr("--frames"));
}

// Every numeric flag says in one line what it takes, past the type's and the run's limits.
TEST_F(CheckContentTest, NumericFlagsRefuseWhatTheyCannotTake) {
  // Covers both the main flags and those of the balance subcommand. The pair with --seeds 3 is
  // refused though each number is fine by itself: the seeds would be 4294967294, 4294967295 and
  // 4294967296, and the third is past the last.
  const struct {
    const char* arguments;
    const char* says;
  } cases[] = {
      {"--autoplay 0", "--autoplay: 0 is not a whole number of at least 1"},
      {"--seconds nan", "--seconds: nan is not a number of seconds above 0 and at most 86400"},
      {"--frames 1e999", "--frames: 1e999 is not a whole number from 1 to 5184000"},
      {"--seed -1", "--seed: -1 is not a whole number of at least 0"},
      {"--monkey 9999999999", "--monkey: 9999999999 is not a whole number of at most 5184000"},
      {"balance --levels 3001", "--levels: 3001 is not a whole number of at most 3000"},
      {"balance --first-seed 4294967296",
       "--first-seed: 4294967296 is not a whole number of at most 4294967295"},
      {"balance --seeds 3 --first-seed 4294967294",
       "--seeds: 3 seeds from 4294967294 go past the last seed, 4294967295"},
      {"balance --jobs 257", "--jobs: 257 is not a whole number of at most 256"},
  };
  for (const auto& tried : cases) {
    const ProgramRun run = Run(tried.arguments);
    EXPECT_EQ(run.exitCode, 2) << tried.arguments;
    // Compared whole, so a second complaint or the full help text would fail the case.
    EXPECT_EQ(run.err,
              std::string("knockline: ") + tried.says + "\nRun with --help for every flag.\n");
    EXPECT_EQ(run.out, "") << tried.arguments;
  }
}

TEST_F(CheckContentTest, HelpNamesTheOptions) {
  const ProgramRun run = Run("--help");
  // Asking for help is no error: it exits with 0 and writes to standard output, unlike the
  // refusals above.
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_THAT(run.out, HasSubstr("--check-content"));
  EXPECT_THAT(run.out, HasSubstr("--content"));
}

}  // namespace
