/*
 * Runs the game program with command lines and judges it from outside, by exit code, printed text
 * and the files it leaves. The fixture builds the commands and reads the reports back; the tests
 * then compare whole files or sums of CSV columns between runs. One test covers the per-level
 * records of a bot run, the others the balance report: its reaction to changed content, its
 * repeatability, its clearing of old runs and its refusals. Exit codes are asserted before any
 * report is read, since a failed run may have written none.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/bot/LevelRecord.h"
#include "tests/game/content/ContentCopy.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/game/ProgramRun.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// googletest builds a new fixture object for each test, so reports made under _scratch are shared
// only by the runs within one test.
class BalanceCommandTest : public ::testing::Test {
 protected:
  ProgramRun Run(const std::string& arguments) const {
    return RunProgram(KNOCKLINE_PROGRAM, arguments, _scratch.Path());
  }
  // A short report: the first two levels, three seeds, three at once.
  ProgramRun Balance(const std::filesystem::path& content, const std::string& out,
                     const std::string& more = "--jobs 3") const {
    // Passing `more` replaces the default, so a caller adding a flag has to give --jobs too if the
    // number matters. `out` is a name inside the scratch folder, the same one that Report and
    // SumAt take.
    return Run("balance --levels 2 --seeds 3 " + more + " --content " + Quoted(content.string()) +
               " --out " + Quoted(_scratch.At(out).string()));
  }
  std::string Report(const std::string& out, const std::string& file) const {
    return Slurp(_scratch.At(out) / file);
  }
  // A column of the report's CSV, summed over the seeds at `level`.
  double SumAt(const std::string& out, int level, const std::string& column) const {
    std::istringstream csv(Report(out, "balance.csv"));
    std::string line;
    std::getline(csv, line);
    const std::vector<std::string> heading = Fields(line);
    // Columns are looked up by heading, so their order in the file is free. An unknown name yields
    // heading.size(), and at() on a row of that width then throws instead of reading a wrong
    // column.
    const auto at = [&](const std::string& name) {
      return static_cast<std::size_t>(std::find(heading.begin(), heading.end(), name) -
                                      heading.begin());
    };
    double sum = 0.0;
    while (std::getline(csv, line)) {
      const std::vector<std::string> fields = Fields(line);
      // With three seeds a level has three rows: 2, 3 and 3 in a column give 8. Tests must scale
      // their limits to match.
      if (std::stoi(fields.at(at("level"))) == level) sum += std::stod(fields.at(at(column)));
    }
    return sum;
  }
  // The fields of a CSV line; quoted ones hold commas.
  static std::vector<std::string> Fields(const std::string& line) {
    // Starts with one empty field so that back() is valid from the first character; a trailing
    // comma likewise leaves an empty last field.
    std::vector<std::string> fields(1);
    bool quoted = false;
    // Quotes switch the mode and are dropped: 2,"a,b",5 becomes the three fields 2 and a,b and 5.
    for (char c : line)
      if (c == '"')
        quoted = !quoted;
      else if (c == ',' && !quoted)
        fields.emplace_back();
      else
        fields.back() += c;
    return fields;
  }

  testsupport::ScratchFolder _scratch{"knockline-balance"};
};

// What the bot's run writes per level: the figures the report is made of.
TEST_F(BalanceCommandTest, TheBotsRunWritesARecordPerLevel) {
  const std::string file = _scratch.At("levels.jsonl").string();
  const ProgramRun run =
      Run("--headless --autoplay 2 --seed 3 --data-dir " + Quoted(_scratch.At("data").string()) +
          " --level-report " + Quoted(file));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(run.out, StartsWith("level 1 first-steps: squad ["));
  std::ifstream in(file);
  std::vector<LevelRecord> records;
  for (std::string line; std::getline(in, line);) records.push_back(ParseLevelRecord(line));
  // Has to stop the test on a mismatch, as the next lines index both records.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].level, 1);
  EXPECT_EQ(records[0].stage, "first-steps");
  EXPECT_EQ(records[1].stage, "warm-up");
  EXPECT_TRUE(records[0].canMerge) << "a new player's three level-0 bodies offer a merge";
  for (const LevelRecord& r : records) {
    EXPECT_EQ(r.result, "win");
    EXPECT_EQ(r.rows, r.level == 1 ? 2 : 3);
    EXPECT_LE(r.rowsBroken, r.rows);
    // Recruits are the growth of the squad over the level: three bodies in and five out make 2.
    EXPECT_EQ(r.recruited, static_cast<int>(r.squadOut.size() - r.squadIn.size()));
    EXPECT_GT(r.progress, 0.0);
    EXPECT_LE(r.progress, 1.0);
    EXPECT_GE(r.feverSeconds, 0.0);
    EXPECT_LT(r.feverSeconds, r.seconds);
    EXPECT_EQ(r.coins, r.level == 1 ? 50 : 55);
  }
  EXPECT_GT(records[1].recruited, 0) << "the bot breaks a row of warm-up";
}

// A level designer changes the second stage in a copy of the content and the report moves.
// The bot already breaks every row before the closing wall (which the content check keeps
// unbreakable outside fever), so easier shows as fever: speed gates close together early on.
// Harder: a first row the squad cannot break.
TEST_F(BalanceCommandTest, ChangesToAStageShowInTheReport) {
  ContentCopy content(KNOCKLINE_CONTENT_DIR);
  const ProgramRun before = Balance(content.Folder(), "before");
  ASSERT_EQ(before.exitCode, 0) << before.err << before.out;
  // Kept so that the second edit can start from the unedited stage.
  const nlohmann::json shipped = content.Json("stages/01-warm-up.json");

  content.Edit("stages/01-warm-up.json", [](nlohmann::json& stage) {
    nlohmann::json gates = nlohmann::json::array();
    for (const auto& gate : stage["gates"])
      if (gate["z"] != 135) gates.push_back(gate);  // fever from it could reach the wall
    // Gives five gates, at z 29, 33, 37, 41 and 45.
    for (int z = 29; z < 49; z += 4) gates.push_back({{"kind", "Speed"}, {"x", 0}, {"z", z}});
    // The new gates were appended behind the kept ones, so the whole list is put back into
    // ascending z.
    std::sort(gates.begin(), gates.end(),
              [](const auto& a, const auto& b) { return a["z"] < b["z"]; });
    stage["gates"] = gates;
  });
  const ProgramRun easier = Balance(content.Folder(), "easier");
  ASSERT_EQ(easier.exitCode, 0) << easier.err << easier.out;

  // Undo the gate changes first, so that this report differs from the first by the enemy levels
  // alone.
  content.Write("stages/01-warm-up.json", shipped.dump());
  content.Edit("stages/01-warm-up.json", [](nlohmann::json& stage) {
    for (auto& enemy : stage["rows"][0]["enemies"])
      enemy["level"] = 7;  // as strong as any enemy the content has
  });
  const ProgramRun harder = Balance(content.Folder(), "harder");
  ASSERT_EQ(harder.exitCode, 0) << harder.err << harder.out;

  // The untouched level is the control: equal seeds and content must repeat exactly, so the
  // doubles are compared without a tolerance.
  for (const char* report : {"easier", "harder"})
    EXPECT_EQ(SumAt(report, 1, "progress"), SumAt("before", 1, "progress"))
        << report << ": the first stage is as it was";
  EXPECT_EQ(SumAt("before", 2, "fever_seconds"), 0.0);
  // The sum covers three seeds, so the limit of 12 asks for more than four seconds on average.
  EXPECT_GT(SumAt("easier", 2, "fever_seconds"), 3 * 4.0) << "about five seconds each";
  // Not strictly greater, because the bot may already break every row it can in the unedited
  // stage.
  EXPECT_GE(SumAt("easier", 2, "rows_broken"), SumAt("before", 2, "rows_broken"));
  EXPECT_EQ(SumAt("harder", 2, "rows_broken"), 0.0);
  EXPECT_LT(SumAt("harder", 2, "progress"), SumAt("before", 2, "progress"));
  EXPECT_THAT(Report("harder", "balance.md"),
              HasSubstr("| 2 | warm-up | 3 | 2 | 3 | 0 of 3 | 0% | 0 | 0 |"));
  EXPECT_THAT(Report("harder", "balance.md"),
              HasSubstr("| no run broke a row: too hard for the bot, its first row stopped "
                        "every run |"));
  EXPECT_THAT(Report("harder", "progress.svg"), HasSubstr("level 2 warm-up"));
  EXPECT_THAT(harder.out, HasSubstr("look at warm-up: no run broke a row: too hard for the bot, "
                                    "its first row stopped every run\n"));
  // Every flag gives its reason on its own line, after what the runs had in common.
  std::istringstream lines(before.out + easier.out + harder.out);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("look at ")) {
      // The whole line must match and [^:] admits no colon, so a line holds exactly two. A second
      // reason run onto the same line with its own colon would fail. The warm-up flag checked
      // above guarantees at least one line to test.
      EXPECT_THAT(line, ::testing::MatchesRegex("look at [a-z-]+: [^:]+: [^:]+")) << line;
    }
  }
}

// The report holds game figures only: the same content and seeds give the same files, however
// many runs go at once.
TEST_F(BalanceCommandTest, TheSameSeedsGiveTheSameReportAtAnyParallelism) {
  const ProgramRun one = Balance(KNOCKLINE_CONTENT_DIR, "one", "--jobs 1");
  ASSERT_EQ(one.exitCode, 0) << one.err;
  const ProgramRun three = Balance(KNOCKLINE_CONTENT_DIR, "three", "--jobs 3");
  ASSERT_EQ(three.exitCode, 0) << three.err;
  for (const char* file : {"balance.md", "balance.csv", "progress.svg"}) {
    // Without this, two empty reports would count as equal.
    EXPECT_FALSE(Report("one", file).empty()) << file;
    EXPECT_EQ(Report("one", file), Report("three", file)) << file;
  }
  EXPECT_THAT(one.out, HasSubstr("seed 2: 2 levels in "));
  // Two levels cannot show a goal that spans 40, so the report has to say that it was not
  // measured.
  EXPECT_THAT(one.out, HasSubstr("goal not measured: a new strongest level at least every 10 "
                                 "levels up to level 40: the seeds played 2 levels, it takes "
                                 "40\n"));
}

// A report into the folder of an earlier one holds this report's runs only, and the summary
// says how many ran together, not how many were allowed.
TEST_F(BalanceCommandTest, AReportOverAnEarlierOneKeepsOnlyItsOwnRuns) {
  const ProgramRun earlier = Balance(KNOCKLINE_CONTENT_DIR, "report", "--jobs 3");
  ASSERT_EQ(earlier.exitCode, 0) << earlier.err;
  const std::filesystem::path runs = _scratch.At("report") / "runs";
  // A folder that is not a run, placed among the runs to show that clearing is selective.
  std::filesystem::create_directories(runs / "notes");
  // Seed 2 also belongs to the earlier report, so its folder must be there afterwards while the
  // other seeds' folders go. One level and one seed make a single run, well under the four
  // allowed.
  const ProgramRun later =
      Run("balance --levels 1 --seeds 1 --first-seed 2 --jobs 4 --out " +
          Quoted(_scratch.At("report").string()));
  ASSERT_EQ(later.exitCode, 0) << later.err;
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(runs))
    left.push_back(entry.path().filename().string());
  // directory_iterator gives no fixed order, and ElementsAre compares in order.
  std::sort(left.begin(), left.end());
  EXPECT_THAT(left, ::testing::ElementsAre("notes", "seed-2"))
      << "the earlier seeds' folders are gone; what was not a run stays";
  // The limit is added in brackets when fewer ran than it allows; the earlier report reached its
  // three, so its line ends right after the count.
  EXPECT_THAT(later.out, HasSubstr(" 1 at once (--jobs 4)\n"));
  EXPECT_THAT(earlier.out, HasSubstr(" 3 at once\n"));
}

TEST_F(BalanceCommandTest, BrokenContentIsReportedOnceAndNothingIsPlayed) {
  ContentCopy content(KNOCKLINE_CONTENT_DIR);
  // Text where a number belongs; the error must name the file and the JSON path to this very
  // value.
  content.Edit("stages/01-warm-up.json",
               [](nlohmann::json& stage) { stage["rows"][0]["enemies"][0]["level"] = "high"; });
  const ProgramRun run = Balance(content.Folder(), "broken");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.err, HasSubstr("01-warm-up.json: /rows/0/enemies/0/level"));
  EXPECT_THAT(run.err, HasSubstr("nothing was played"));
  // The output folder must not even be created, so the content check has to come before any
  // writing.
  EXPECT_FALSE(std::filesystem::exists(_scratch.At("broken")));
}

// One refused command line with its expected exit code and a fragment of the error text.
// googletest finds PrintTo through the argument's type and shows the case name in messages.
struct BadArguments {
  const char* name;
  const char* arguments;
  int exitCode;
  const char* says;
  friend void PrintTo(const BadArguments& c, std::ostream* os) { *os << c.name; }
};

class BalanceArgumentsTest : public BalanceCommandTest,
                             public ::testing::WithParamInterface<BadArguments> {};

TEST_P(BalanceArgumentsTest, AreRefused) {
  // The temporary stream closes at the end of this statement, so the file exists before the
  // program is asked to use it as a folder.
  std::ofstream(_scratch.At("a-file")) << "not a folder";
  std::string arguments = GetParam().arguments;
  const std::string::size_type at = arguments.find("SCRATCH");
  // The parameters are fixed before a scratch folder exists, so they carry a placeholder; 7 is its
  // length. Only the first occurrence is replaced.
  if (at != std::string::npos) arguments.replace(at, 7, _scratch.Path().string());
  const ProgramRun run = Run(arguments);
  EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.out << run.err;
  EXPECT_THAT(run.err, HasSubstr(GetParam().says));
}

// Bad or missing arguments exit with 2; an output folder that cannot be made is a failure of the
// run and exits with 1. Case names become part of the test names, so they may hold only letters,
// digits and underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BalanceArgumentsTest,
    ::testing::Values(
        BadArguments{"NoSeeds", "balance --seeds 0", 2, "--seeds"},
        BadArguments{"NegativeLevels", "balance --levels -3", 2, "--levels"},
        BadArguments{"JobsNotANumber", "balance --jobs x", 2, "--jobs"},
        BadArguments{"NoSuchContent", "balance --content SCRATCH/none", 2, "--content"},
        BadArguments{"OutIsAFile", "balance --levels 1 --seeds 1 --out SCRATCH/a-file", 1,
                     "cannot make"},
        BadArguments{"LevelReportWithoutBot", "--level-report SCRATCH/x.jsonl --frames 5", 2,
                     "--autoplay"}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
