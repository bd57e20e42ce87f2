#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/profile/PlayerData.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/game/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

// The closing line of a run that logged warnings or errors, as the last line on stderr.
const char* const kClosingLine = "(^|\n)[0-9]+ warnings?, [0-9]+ errors?; the first: [^\n]+\n$";

class RunFailuresTest : public ::testing::Test {
 protected:
  ProgramRun Run(const std::string& arguments) const {
    return RunProgram(KNOCKLINE_PROGRAM, arguments, _scratch.Path());
  }
  // The program run by a bash script: "$0" is the program, "$@" its arguments.
  ProgramRun RunIn(const std::string& script, const std::string& arguments) const {
    return RunProgram("bash",
                      "-c " + Quoted(script) + " " + Quoted(KNOCKLINE_PROGRAM) + " " + arguments,
                      _scratch.Path());
  }
  std::string Autoplay(const fs::path& data, int levels = 1) const {
    return "--headless --autoplay " + std::to_string(levels) + " --seed 3 --data-dir " +
           Quoted(data.string());
  }

  testsupport::ScratchFolder _scratch{"knockline-failures"};
};

// A disk with no room left: no file of the program may grow (it writes its own output
// through pipes, which the limit does not reach).
const char* const kFullDisk =
    "set -o pipefail; { (trap '' XFSZ; ulimit -f 0; exec \"$0\" \"$@\") 2>&1 1>&3 | cat >&2; } "
    "3>&1 | cat";
// Root writes into a read-only folder: the program runs as nobody then.
const char* const kAsNobody =
    "if [ \"$(id -u)\" = 0 ]; then exec setpriv --reuid=65534 --regid=65534 --clear-groups "
    "\"$0\" \"$@\"; else exec \"$0\" \"$@\"; fi";

struct UnsavableFolder {
  friend void PrintTo(const UnsavableFolder& c, std::ostream* os) { *os << c.name; }
  const char* name;
  std::function<void(const fs::path& data)> put;  // makes the data folder refuse saves
  const char* script;                             // runs the program, or none: as it is
  const char* reason;                             // in the closing line or the log
};

class UnsavableFolderTest : public RunFailuresTest,
                            public ::testing::WithParamInterface<UnsavableFolder> {};

// The game plays on without its saves, and the run's end tells it: the closing line on
// stderr and exit code 1.
TEST_P(UnsavableFolderTest, PlaysOnAndEndsWithTheCountAndExitCodeOne) {
  const UnsavableFolder& c = GetParam();
  if (std::string(c.script) == kAsNobody && ::getuid() == 0 &&
      std::system("command -v setpriv >/dev/null") != 0)
    GTEST_SKIP() << "root writes into read-only folders, and there is no setpriv to drop it";
  const fs::path data = _scratch.At("data");
  fs::create_directories(data);
  c.put(data);
  const std::string arguments = Autoplay(data);
  const ProgramRun run = *c.script ? RunIn(c.script, arguments) : Run(arguments);
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_THAT(run.out, HasSubstr("autoplay: 1 levels")) << "the game played on";
  EXPECT_THAT(run.err, ContainsRegex(kClosingLine));
  EXPECT_THAT(run.err, HasSubstr(c.reason));
  std::error_code ignored;
  fs::permissions(data, fs::perms::owner_all, fs::perm_options::add, ignored);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UnsavableFolderTest,
    ::testing::Values(
        UnsavableFolder{"FullDisk", [](const fs::path&) {}, kFullDisk, "File too large"},
        UnsavableFolder{"ReadOnly",
                        [](const fs::path& data) {
                          fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec |
                                                    fs::perms::group_read | fs::perms::group_exec |
                                                    fs::perms::others_read |
                                                    fs::perms::others_exec);
                        },
                        kAsNobody, "Permission denied"},
        UnsavableFolder{"DataIsAFile",
                        [](const fs::path& data) { std::ofstream(data / "Data") << "x"; }, "",
                        "is a regular file, not a folder"},
        UnsavableFolder{"AFolderAtTheTemporaryFile",
                        [](const fs::path& data) {
                          fs::create_directories(data / "Data" / "PlayerData.dat.tmp" / "x");
                        },
                        "", "PlayerData.dat.tmp"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(RunFailuresTest, AWholeRunSaysNothingMoreAndWarningsAloneKeepExitCodeZero) {
  const ProgramRun clean = Run(Autoplay(_scratch.At("clean")));
  EXPECT_EQ(clean.exitCode, 0) << clean.err;
  EXPECT_THAT(clean.err, Not(ContainsRegex(kClosingLine)));

  // An unreadable save is kept aside with two warnings; the new profile saves.
  const fs::path data = _scratch.At("unreadable");
  fs::create_directories(data / "Data");
  std::ofstream(data / "Data" / "PlayerData.dat") << "\x0b";
  const ProgramRun warned = Run(Autoplay(data));
  EXPECT_EQ(warned.exitCode, 0) << warned.err;
  EXPECT_THAT(warned.err,
              ContainsRegex("(^|\n)2 warnings, 0 errors; the first: PlayerProfile:: Failed to "
                            "load player data \\([^\n]*\\)\\. Using new instance\n$"));
}

// The game switches the log off as it starts; a journal that cannot be written is still
// told, and --log shows its lines as they happen.
TEST_F(RunFailuresTest, ALostJournalFailsTheRunAndLogKeepsItsLinesOn) {
  for (const bool log : {false, true}) {
    SCOPED_TRACE(log ? "--log" : "without --log");
    const fs::path data = _scratch.At(log ? "log" : "quiet");
    fs::create_directories(data);
    std::ofstream(data / "Analytics") << "in the way";
    const ProgramRun run = Run(Autoplay(data) + (log ? " --log" : ""));
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_THAT(run.err, ContainsRegex(kClosingLine));
    EXPECT_THAT(run.err, HasSubstr("the first: JsonLinesJournal:: Failed to write to"));
    if (log)
      EXPECT_THAT(run.err, HasSubstr("[Warning] JsonLinesJournal:: Failed to write to"));
    else
      EXPECT_THAT(run.err, Not(HasSubstr("[Warning] JsonLinesJournal::")));
  }
}

// The highest level number among the complete "level N ..." lines.
std::optional<int> LastLevelAnnounced(const std::string& out) {
  std::optional<int> last;
  std::istringstream lines(out);
  const std::regex levelLine("level ([0-9]+) .*");
  std::smatch match;
  for (std::string line; std::getline(lines, line);)
    if (!lines.eof() && std::regex_match(line, match, levelLine)) last = std::stoi(match[1]);
  return last;
}

// Killed at any moment, the game has lost at most the level it was playing: the saved level is
// never more than one behind the last one it announced. Each kill comes a few levels and a
// random part of a level into a run that goes on from the one before.
TEST_F(RunFailuresTest, AKillLosesAtMostTheLevelBeingPlayed) {
  const fs::path data = _scratch.At("data");
  std::mt19937 random(20);
  for (int kill = 0; kill < 4; ++kill) {
    const int levels = 1 + static_cast<int>(random() % 2);
    const double delay = static_cast<double>(random() % 300) / 1000.0;
    SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(levels) +
                 " levels and " + std::to_string(delay) + " s");
    // Emptied before the program starts: its own redirection comes only once it runs, and
    // the wait below must not count the levels of the run before.
    const std::string script =
        ": >levels; \"$0\" \"$@\" >>levels & pid=$!; "
        "until [ \"$(grep -c '^level ' levels)\" -ge " +
        std::to_string(levels) +
        " ] || ! kill -0 $pid 2>/dev/null; do sleep 0.01; done; "
        "sleep " +
        std::to_string(delay) +
        "; kill -KILL $pid; wait $pid; code=$?; cat levels; "
        "exit $code";
    const ProgramRun run =
        RunIn("cd " + Quoted(_scratch.Path().string()) + "; " + script, Autoplay(data, 50));
    ASSERT_EQ(run.exitCode, 128 + 9) << "killed, not ended: " << run.err;
    // The kill may come as the first line is being written: then nothing was announced whole.
    const int announced = LastLevelAnnounced(run.out).value_or(0);
    // No file yet (killed before the first level's save) is a new profile's level.
    const std::string bytes = Slurp(data / "Data" / "PlayerData.dat");
    const std::optional<PlayerData> saved =
        bytes.empty()
            ? PlayerData()
            : PlayerData::Deserialize(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    ASSERT_TRUE(saved.has_value());
    EXPECT_GE(saved->CurrentLevel, announced - 1) << run.out;
  }
}

}  // namespace
