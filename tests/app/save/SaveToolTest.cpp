/*
 * Runs the save tool as a separate process and checks its exit code, its two output streams and
 * what it leaves on disk. A test prepares files in the fixture's scratch folder, calls Tool, and
 * then reads the files back with the game's own decoder instead of trusting the tool's report. In
 * these tests exit code 0 is success, 1 is a file that could not be read, written or used, and 2
 * is a mistake in the arguments. Many tests also compare the save before and after, because a
 * refused command must change nothing.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/profile/DataFolderLock.h"
#include "game/profile/PlayerData.h"
#include "game/profile/SaveFile.h"
#include "tests/support/ScratchFolder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;

// The exit code stays -1 when the tool could not be started or was ended by a signal, so it
// matches none of the codes the tests expect. A failed exec shows as 127.
struct ToolRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

class SaveToolTest : public ::testing::Test {
 protected:
  // Runs the tool with these arguments (no shell): its output goes to a file, its errors
  // through a pipe, so that a file size limit on the tool (a full disk) spares its messages.
  ToolRun Tool(const std::vector<std::string>& args,
               std::optional<rlim_t> fileSizeLimit = std::nullopt) const;

  std::string File(const std::string& name) const { return _dir.At(name).string(); }
  void Write(const std::string& name, const Bytes& bytes) const { _dir.Write(name, bytes); }
  Bytes Read(const std::string& name) const { return _dir.Read(name); }
  // The mask drops the file type bits of st_mode and keeps the permissions with the setuid, setgid
  // and sticky bits, so a plain 0600 file compares equal to 0600.
  unsigned ModeOf(const std::string& name) const {
    struct stat status {};
    EXPECT_EQ(::stat(File(name).c_str(), &status), 0) << name;
    return status.st_mode & 07777;
  }
  // Decodes in the test process, without the tool. A file that holds no record makes value()
  // throw, which fails the test.
  PlayerData Record(const std::string& name) const {
    return PlayerData::Deserialize(Read(name)).value();
  }

 private:
  testsupport::ScratchFolder _dir{"knockline-save"};
};

ToolRun SaveToolTest::Tool(const std::vector<std::string>& args,
                           std::optional<rlim_t> fileSizeLimit) const {
  std::vector<std::string> words = {KNOCKLINE_SAVE_TOOL};
  words.insert(words.end(), args.begin(), args.end());
  // The pointers lead into the strings of words, so words must not grow or change from here until
  // exec. The list is built before the fork because the child may not allocate memory safely.
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  // The output file lies in the scratch folder as "stdout", so a test must not use that name for a
  // file of its own. O_TRUNC clears what an earlier run in the same test printed.
  const int out = ::open(File("stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  int err[2] = {-1, -1};
  EXPECT_GE(out, 0);
  // Close-on-exec keeps the original descriptors out of the tool. The copies that dup2 makes as 1
  // and 2 do not inherit that flag, so they stay open across exec.
  EXPECT_EQ(::pipe2(err, O_CLOEXEC), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {  // only calls that are safe between fork and exec
    ::dup2(out, 1);
    ::dup2(err[1], 2);
    // The limit and the ignored signal both survive exec. RLIMIT_FSIZE applies to regular files
    // and not to pipes, which is why errors can still be read. Without SIG_IGN the first write
    // past the limit would kill the tool before it could report anything.
    if (fileSizeLimit) {
      const rlimit limit{*fileSizeLimit, *fileSizeLimit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails as on a full disk
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out);
  ::close(err[1]);
  ToolRun run;
  char chunk[4096];
  // Reads until end of file, which comes once the last write end is closed; that is why the parent
  // gave up its own copy first. Reading comes before waitpid, since a tool that filled the pipe
  // would otherwise block while the parent waited for it to exit.
  for (ssize_t got; (got = ::read(err[0], chunk, sizeof chunk)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    run.err.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(err[0]);
  int status = 0;
  EXPECT_GT(pid, 0) << "cannot start " << argv[0];
  // The check on pid matters after a failed fork: waitpid(-1) would wait for an arbitrary child.
  if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    run.exitCode = WEXITSTATUS(status);
  // Read after the tool has been waited for, so its output is complete.
  const Bytes printed = Read("stdout");
  run.out.assign(printed.begin(), printed.end());
  return run;
}

TEST_F(SaveToolTest, NewThenDumpShowsANewRecordWithKeysInDeclarationOrder) {
  ASSERT_EQ(Tool({"new", File("x")}).exitCode, 0);
  EXPECT_EQ(Read("x"), PlayerData::Serialize(PlayerData()));

  const ToolRun dump = Tool({"dump", File("x")});
  ASSERT_EQ(dump.exitCode, 0) << dump.err;
  // The ordered type keeps keys as they stand in the text. The plain json type sorts them, which
  // would hide a wrong order.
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
  // A single byte that is no valid record: "new" has to replace the file without decoding it.
  Write("x", {11});
  const ToolRun replaced = Tool({"new", File("x")});
  EXPECT_EQ(replaced.exitCode, 0);
  EXPECT_THAT(replaced.err, HasSubstr("x.bak"));
  EXPECT_EQ(Read("x.bak"), Bytes{11});
  EXPECT_EQ(Record("x"), PlayerData());
  EXPECT_EQ(Tool({"new", File("x")}).exitCode, 0);
  // The second "new" found x.bak taken and moved the record from the first run to x.bak.2. Both
  // runs write the same new record, so the copy equals the current file.
  EXPECT_EQ(Read("x.bak.2"), Read("x")) << "an earlier copy is not overwritten";
}

TEST_F(SaveToolTest, SetChangesOnlyTheNamedFields) {
  PlayerData start;
  // A value other than the default, in a field the command does not name, shows that "set" edits
  // the stored record and does not start from a new one.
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

  // "none" takes the list away altogether, which differs from an empty list; "Bodies=" is refused
  // in the test of the bounds.
  ASSERT_EQ(Tool({"set", File("x"), "Bodies=none"}).exitCode, 0);
  EXPECT_FALSE(Record("x").Bodies.has_value());
  // The new contents go to x.tmp first, and a finished run must not leave that file behind.
  EXPECT_FALSE(std::filesystem::exists(File("x.tmp")));
}

TEST_F(SaveToolTest, DataDirStandsInForTheGamesFolder) {
  const std::string dataDir = File("data");
  std::filesystem::create_directory(dataDir);  // its Data folder is made as the game makes it
  ASSERT_EQ(Tool({"--data-dir", dataDir, "set", "CurrentLevel=4"}).exitCode, 0);
  EXPECT_EQ(Record("data/Data/PlayerData.dat").CurrentLevel, 4);
  // The flag stands after the subcommand here and before it in the call above; both orders must
  // work.
  const ToolRun dump = Tool({"dump", "--data-dir", dataDir});
  ASSERT_EQ(dump.exitCode, 0) << dump.err;
  EXPECT_EQ(nlohmann::json::parse(dump.out)["CurrentLevel"], 4);
}

TEST_F(SaveToolTest, FileHoldingNoRecordDumpsAsNull) {
  // A lone 255 byte decodes to no record at all. That is a valid answer for "dump", unlike the
  // undecodable bytes of the next test.
  Write("x", {255});
  const ToolRun dump = Tool({"dump", File("x")});
  EXPECT_EQ(dump.exitCode, 0);
  EXPECT_EQ(dump.out, "null\n");
}

TEST_F(SaveToolTest, UndecodableFileIsReportedAndLeftAlone) {
  // The first byte claims eleven members where a record has ten. "set" has to decode the file
  // before it can keep the other fields, so it fails in the same way as "dump".
  Write("x", {11, 0, 0});
  // The first list spells out its type because the loop deduces the element type from it; the bare
  // braces after it then convert.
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
  // The last row puts a good assignment before a bad one: the whole command must be checked before
  // anything is written, or SoftCurrency=1 would reach the file.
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
    // The empty case needs a label of its own, since back() on an empty vector is undefined.
    const std::string label = args.empty() ? "(none)" : args.back();
    EXPECT_EQ(run.exitCode, 2) << label;
    // One line saying what is wrong, and where to read more.
    EXPECT_THAT(run.err, MatchesRegex("knockline-save: [^\n]+\nRun with --help for every "
                                      "command and flag\\.\n"))
        << label;
  }
  EXPECT_EQ(Read("x"), before);
}

TEST_F(SaveToolTest, SetRefusesValuesOutsideTheGamesBoundsNamingTheBound) {
  Write("x", PlayerData::Serialize(PlayerData()));
  const Bytes before = Read("x");
  struct Case {
    std::string assignment;
    std::string bound;
  };
  // Several of these numbers parse well and are refused for their size alone: 2147483647 still
  // fits 32 bits but lies above 1000000. The bounds differ by field, so -1 is wrong for
  // RateUsLevels while CurrentLevel accepts it.
  const std::vector<Case> cases = {
      {"CurrentLevel=2147483647", "from -1 to 1000000, the game's bound"},
      {"ProgressLevel=1000001", "from 0 to 1000000, the game's bound"},
      {"PreviousLevelPlayed=-2", "from -1 to 1000000, the game's bound"},
      {"SoftCurrency=9223372036854775807", "from 0 to 1000000000000000, the game's bound"},
      {"TotalSessionsPlayed=2147483647", "from 0 to 1000000000, the game's bound"},
      {"RateUsData.RateUsLevels=-1", "from 0 to 1000000000, the game's bound"},
      {"RateUsData.RateUsSessionsPlayed=1000000001", "from 0 to 1000000000, the game's bound"},
      {"RateUsData.LastCancelTime=-1", "from 0 to 253402300799, the game's bound"},
      {"Bodies=", "at least one level"},
      {"Bodies=-1", "from 0 to 2147483647"},
  };
  for (const Case& c : cases) {
    const ToolRun run = Tool({"set", File("x"), c.assignment});
    EXPECT_EQ(run.exitCode, 2) << c.assignment;
    EXPECT_THAT(run.err, HasSubstr(c.assignment + ": expected ")) << c.assignment;
    EXPECT_THAT(run.err, HasSubstr(c.bound)) << c.assignment;
  }
  EXPECT_EQ(Read("x"), before);

  // The ends of a range belong to it: SoftCurrency takes exactly 1000000000000000 and CurrentLevel
  // exactly -1, in one command.
  const ToolRun top = Tool({"set", File("x"), "SoftCurrency=1000000000000000", "CurrentLevel=-1",
                            "RateUsData.LastCancelTime=253402300799", "Bodies=0"});
  ASSERT_EQ(top.exitCode, 0) << top.err;
  EXPECT_EQ(Record("x").SoftCurrency, 1'000'000'000'000'000);
}

TEST_F(SaveToolTest, NewOnAFullDiskLeavesTheOldFileWhereTheGameLooks) {
  Write("x", {11});
  // With 16 bytes allowed, the 59-byte save breaks off while x.tmp is being written. The old file
  // must not have been moved by then, hence no x.bak and no message about a kept file.
  const ToolRun run = Tool({"new", File("x")}, /*fileSizeLimit=*/16);  // a save takes 59
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.err, HasSubstr("cannot write " + File("x.tmp")));
  EXPECT_THAT(run.err, Not(HasSubstr("kept the old file")));
  EXPECT_EQ(Read("x"), Bytes{11});
  EXPECT_FALSE(std::filesystem::exists(File("x.bak")));
  EXPECT_FALSE(std::filesystem::exists(File("x.tmp")));
}

TEST_F(SaveToolTest, NewThatCannotKeepTheOldFileSaysWhyOnceAndChangesNothing) {
  // A name at the length limit leaves room for "x.tmp" and "x.bak" but not for "x.bak.2", so
  // keeping the old file fails after the new one was written.
  const std::string name(251, 'k');
  if (::pathconf(File("").c_str(), _PC_NAME_MAX) != 255) GTEST_SKIP() << "names are not 255 long";
  Write(name, {11});
  // Taking the .bak name forces the tool on to .bak.2, the name that is too long.
  Write(name + ".bak", {12});
  const ToolRun run = Tool({"new", File(name)});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.err, HasSubstr("cannot keep the old file as " + File(name + ".bak.2")));
  EXPECT_THAT(run.err, Not(HasSubstr("kept the old file")));
  // One newline means one message: the failure is not reported a second time on the way out, and
  // no usage hint follows it.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_EQ(Read(name), Bytes{11});
  EXPECT_EQ(Read(name + ".bak"), Bytes{12});
  EXPECT_FALSE(std::filesystem::exists(File(name + ".tmp")));
}

TEST_F(SaveToolTest, ReplacingKeepsTheFilesMode) {
  for (const char* command : {"set", "new"}) {
    // Written afresh for both commands, so "new" does not start from the file that "set" left.
    Write("x", PlayerData::Serialize(PlayerData()));
    ::chmod(File("x").c_str(), 0600);
    std::vector<std::string> args = {command, File("x")};
    if (args[0] == "set") args.push_back("SoftCurrency=3");
    ASSERT_EQ(Tool(args).exitCode, 0) << command;
    // The replacement is a newly created file, which would get default permissions unless the tool
    // carried the old mode over.
    EXPECT_EQ(ModeOf("x"), 0600u) << command;
  }
}

TEST_F(SaveToolTest, AsRootReplacingKeepsAnotherUsersOwnership) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  Write("x", PlayerData::Serialize(PlayerData()));
  // The ids need no matching accounts, because chown takes plain numbers. A file that root creates
  // belongs to root, so the tool has to hand the replacement back to these ids.
  ASSERT_EQ(::chown(File("x").c_str(), 12345, 23456), 0);
  ASSERT_EQ(Tool({"set", File("x"), "SoftCurrency=3"}).exitCode, 0);
  struct stat status {};
  ASSERT_EQ(::stat(File("x").c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, 12345u);
  EXPECT_EQ(status.st_gid, 23456u);
}

TEST_F(SaveToolTest, ALinkIsRefusedAndNeitherItNorItsTargetChanges) {
  std::filesystem::create_directory(File("real"));
  Write("real/save", PlayerData::Serialize(PlayerData()));
  // A relative target is resolved from the folder the link lies in, so x leads to real/save in the
  // scratch folder.
  std::filesystem::create_symlink("real/save", File("x"));
  // The path appears twice: once as the argument the message is about and once in the reason.
  const std::string refusal = File("x") + ": " + File("x") +
                              " is a symbolic link, not a regular file; nothing is read, "
                              "written or moved through it";
  for (const std::vector<std::string>& args : {std::vector<std::string>{"dump", File("x")},
                                               {"set", File("x"), "SoftCurrency=7"},
                                               {"new", File("x")}}) {
    const ToolRun run = Tool(args);
    EXPECT_EQ(run.exitCode, 1) << args[0];
    EXPECT_EQ(run.err, "knockline-save: " + refusal + "\n") << args[0];
    EXPECT_TRUE(run.out.empty()) << args[0];
  }
  EXPECT_EQ(std::filesystem::read_symlink(File("x")), "real/save");
  EXPECT_EQ(Record("real/save"), PlayerData());
  // symlink_status looks at the name itself, so even a link that leads nowhere would be noticed.
  // Copies are looked for beside the link and beside its target.
  for (const char* other : {"x.bak", "x.tmp", "real/save.bak", "real/save.tmp"})
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(File(other)))) << other;
}

TEST_F(SaveToolTest, WritesWaitForNoGameButAreRefusedWhileOnePlaysOnTheFolder) {
  PlayerData saved;
  saved.SoftCurrency = 5;
  Write("data/Data/PlayerData.dat", PlayerData::Serialize(saved));
  // The test process holds the lock until the end of the test, so the pid in the tool's message is
  // the test's own.
  const DataFolderLock playing(File("data"));  // as a knockline playing on the folder holds it
  const std::string inUse = "knockline-save: " + File("data") +
                            " is in use by another knockline (pid " + std::to_string(::getpid()) +
                            ")\n";
  const std::string save = File("data/Data/PlayerData.dat");
  // The save is named through its data folder and by its own path; the second way must find the
  // same lock.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--data-dir", File("data"), "set", "SoftCurrency=7"},
        {"--data-dir", File("data"), "new"},
        {"set", save, "SoftCurrency=7"},
        {"new", save}}) {
    const ToolRun run = Tool(args);
    EXPECT_EQ(run.exitCode, 1) << args[args.size() - 2];
    EXPECT_EQ(run.err, inUse);
  }
  EXPECT_EQ(Record("data/Data/PlayerData.dat").SoftCurrency, 5);
  EXPECT_FALSE(std::filesystem::exists(save + ".bak"));

  // Reading is allowed while the lock is held, and it shows the value from before the refused
  // writes.
  const ToolRun dump = Tool({"--data-dir", File("data"), "dump"});
  EXPECT_EQ(dump.exitCode, 0) << dump.err;
  EXPECT_EQ(nlohmann::json::parse(dump.out)["SoftCurrency"], 5);
}

TEST_F(SaveToolTest, FileOverTheSizeCapIsRefusedAndLeftAlone) {
  // Zeros after a valid record would decode: only the size can refuse it.
  Write("x", PlayerData::Serialize(PlayerData()));
  // Growing a file this way fills it with zeros. One byte past the limit is the smallest size that
  // must be refused.
  std::filesystem::resize_file(File("x"), SaveFile::kReadLimit + 1);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"dump", File("x")}, {"set", File("x"), "SoftCurrency=1"}}) {
    const ToolRun run = Tool(args);
    EXPECT_EQ(run.exitCode, 1) << args[0];
    EXPECT_THAT(run.err, HasSubstr(File("x") + " is larger than 4 MiB")) << args[0];
    EXPECT_TRUE(run.out.empty()) << args[0];
  }
  EXPECT_EQ(std::filesystem::file_size(File("x")), SaveFile::kReadLimit + 1);
}

TEST_F(SaveToolTest, ErrorsNameTheWordOrTheFolderAtFault) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // This folder is not created, and the last check makes sure that no refused command created it
  // either.
  const std::string missing = File("missing");
  const std::vector<Case> cases = {
      {{"frobnicate"}, "unknown subcommand \"frobnicate\"; the subcommands are dump, new, set"},
      {{"--data-dir", missing, "set", "SoftCurrency=1"},
       "--data-dir " + missing + ": no such folder; give --create to make it"},
      {{"new", "--data-dir", missing},
       "--data-dir " + missing + ": no such folder; give --create to make it"},
      {{"new", missing + "/x"},
       missing + "/x: there is no folder " + missing + "; give --create to make it"},
      {{"set", missing + "/x", "SoftCurrency=1"},
       missing + "/x: there is no folder " + missing + "; give --create to make it"},
  };
  for (const Case& c : cases) {
    const ToolRun run = Tool(c.args);
    EXPECT_EQ(run.exitCode, 2) << c.message;
    // The newline after the message makes sure that it ends there, with nothing added to the
    // sentence.
    EXPECT_THAT(run.err, HasSubstr("knockline-save: " + c.message + "\n")) << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(SaveToolTest, CreateMakesTheMissingFolders) {
  // Neither a nor a/b exists, so more than one level has to be made, and the Data folder below
  // them as well.
  ASSERT_EQ(Tool({"--data-dir", File("a/b"), "--create", "set", "CurrentLevel=4"}).exitCode, 0);
  EXPECT_EQ(Record("a/b/Data/PlayerData.dat").CurrentLevel, 4);
  ASSERT_EQ(Tool({"new", File("c/d/x"), "--create"}).exitCode, 0);
  EXPECT_EQ(Record("c/d/x"), PlayerData());
}

}  // namespace
