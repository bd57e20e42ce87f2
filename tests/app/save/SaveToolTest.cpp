#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/profile/PlayerData.h"

extern char** environ;

namespace {

using Bytes = std::vector<std::uint8_t>;
using ::testing::HasSubstr;

struct ToolRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SaveToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    _dir = std::filesystem::temp_directory_path() /
           ("knockline-save-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir);
  }
  void TearDown() override { std::filesystem::remove_all(_dir); }

  // Runs the tool with these arguments (no shell), its output captured in files.
  ToolRun Tool(const std::vector<std::string>& args) const {
    const std::string outPath = (_dir / "stdout").string();
    const std::string errPath = (_dir / "stderr").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<std::string> words = {KNOCKLINE_SAVE_TOOL};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ToolRun run;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << "cannot start " << argv[0];
    int status = 0;
    if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
      run.exitCode = WEXITSTATUS(status);
    run.out = Slurp(outPath);
    run.err = Slurp(errPath);
    return run;
  }

  std::string File(const std::string& name) const { return (_dir / name).string(); }
  void Write(const std::string& name, const Bytes& bytes) const {
    std::ofstream out(_dir / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  Bytes Read(const std::string& name) const {
    const std::string text = Slurp(_dir / name);
    return {text.begin(), text.end()};
  }
  PlayerData Record(const std::string& name) const {
    return PlayerData::Deserialize(Read(name)).value();
  }

 private:
  std::filesystem::path _dir;
};

TEST_F(SaveToolTest, NewThenDumpShowsANewRecordWithKeysInDeclarationOrder) {
  ASSERT_EQ(Tool({"new", File("x")}).exitCode, 0);
  EXPECT_EQ(Read("x"), PlayerData::Serialize(PlayerData()));

  const ToolRun dump = Tool({"dump", File("x")});
  ASSERT_EQ(dump.exitCode, 0) << dump.err;
  const auto json = nlohmann::ordered_json::parse(dump.out);
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_THAT(
      keys, ::testing::ElementsAre("Version", "CurrentLevel", "ProgressLevel",
                                   "PreviousLevelPlayed", "SoftCurrency", "VibroDisabled",
                                   "SoundDisabled", "RateUsData", "TotalSessionsPlayed", "Bodies"));
  EXPECT_EQ(json["RateUsData"], nlohmann::ordered_json::parse(
                                    R"({"RateUsDeniedCompletely": false, "RateUsFirstCancel": false,
              "RateUsSecondCancel": false, "RateUsLevels": 0, "RateUsSessionsPlayed": 0,
              "LastCancelTime": 0})"));
  EXPECT_TRUE(json["Bodies"].is_null());
  EXPECT_EQ(json["SoftCurrency"], 0);
}

TEST_F(SaveToolTest, NewKeepsAReplacedFileBesideIt) {
  Write("x", {11});
  const ToolRun replaced = Tool({"new", File("x")});
  EXPECT_EQ(replaced.exitCode, 0);
  EXPECT_THAT(replaced.err, HasSubstr("x.bak"));
  EXPECT_EQ(Read("x.bak"), Bytes{11});
  EXPECT_EQ(Record("x"), PlayerData());
  EXPECT_EQ(Tool({"new", File("x")}).exitCode, 0);
  EXPECT_EQ(Read("x.bak.2"), Read("x")) << "an earlier copy is not overwritten";
}

TEST_F(SaveToolTest, SetChangesOnlyTheNamedFields) {
  PlayerData start;
  start.CurrentLevel = 7;
  Write("x", PlayerData::Serialize(start));
  const ToolRun set = Tool({"set", File("x"), "SoftCurrency=500", "Bodies=3,2,2",
                            "RateUsData.LastCancelTime=1700000000", "SoundDisabled=true"});
  ASSERT_EQ(set.exitCode, 0) << set.err;
  PlayerData expected = start;
  expected.SoftCurrency = 500;
  expected.Bodies = std::vector<std::int32_t>{3, 2, 2};
  expected.RateUsData.LastCancelTime = 1700000000;
  expected.SoundDisabled = true;
  EXPECT_EQ(Record("x"), expected);

  ASSERT_EQ(Tool({"set", File("x"), "Bodies="}).exitCode, 0);
  EXPECT_EQ(Record("x").Bodies, std::vector<std::int32_t>{});
  ASSERT_EQ(Tool({"set", File("x"), "Bodies=none"}).exitCode, 0);
  EXPECT_FALSE(Record("x").Bodies.has_value());
  EXPECT_FALSE(std::filesystem::exists(File("x.tmp")));
}

TEST_F(SaveToolTest, DataDirStandsInForTheGamesFolder) {
  const std::string dataDir = File("data");
  ASSERT_EQ(Tool({"--data-dir", dataDir, "set", "CurrentLevel=4"}).exitCode, 0);
  EXPECT_EQ(Record("data/Data/PlayerData.dat").CurrentLevel, 4);
  const ToolRun dump = Tool({"dump", "--data-dir", dataDir});
  ASSERT_EQ(dump.exitCode, 0) << dump.err;
  EXPECT_EQ(nlohmann::json::parse(dump.out)["CurrentLevel"], 4);
}

TEST_F(SaveToolTest, FileHoldingNoRecordDumpsAsNull) {
  Write("x", {255});
  const ToolRun dump = Tool({"dump", File("x")});
  EXPECT_EQ(dump.exitCode, 0);
  EXPECT_EQ(dump.out, "null\n");
}

TEST_F(SaveToolTest, UndecodableFileIsReportedAndLeftAlone) {
  Write("x", {11, 0, 0});
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"dump", File("x")}, {"set", File("x"), "SoftCurrency=1"}}) {
    const ToolRun run = Tool(args);
    EXPECT_EQ(run.exitCode, 1) << args[0];
    EXPECT_THAT(run.err, HasSubstr("PlayerData member count: expected 10, found 11")) << args[0];
    EXPECT_TRUE(run.out.empty());
  }
  EXPECT_EQ(Read("x"), (Bytes{11, 0, 0}));
}

TEST_F(SaveToolTest, WrongArgumentsGetUsageAndExit2WithoutWriting) {
  Write("x", PlayerData::Serialize(PlayerData()));
  const Bytes before = Read("x");
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate"},
      {"dump", File("x"), "extra"},
      {"set", File("x")},
      {"set", File("x"), "Nonsense=1"},
      {"set", File("x"), "SoftCurrency=-3"},
      {"set", File("x"), "SoftCurrency=12abc"},
      {"set", File("x"), "CurrentLevel=-2"},
      {"set", File("x"), "VibroDisabled=maybe"},
      {"set", File("x"), "Bodies=3,,2"},
      {"set", File("x"), "SoftCurrency=1", "Version=99999999999"},
  };
  for (const auto& args : cases) {
    const ToolRun run = Tool(args);
    const std::string label = args.empty() ? "(none)" : args.back();
    EXPECT_EQ(run.exitCode, 2) << label;
    EXPECT_THAT(run.err, HasSubstr("Usage:")) << label;
  }
  EXPECT_EQ(Read("x"), before);
}

}  // namespace
