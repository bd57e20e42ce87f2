#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/HeadlessHost.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/SaveFile.h"
#include "tests/support/CleanStartTest.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 300;
// A kill comes this long at most after the child reports its load: the child saves over and
// over meanwhile, so it lands anywhere in a save (creating, writing, syncing, renaming).
constexpr int kMaxDelayMicroseconds = 4000;
// A child spends nearly all its life between "saving n" and "saved n" (294 to 300 of 300 kills
// landed there in a dozen runs, alone or six at once); half leaves room for a loaded machine,
// and fewer means the kills no longer test a save (a child that dies early, say).
constexpr int kKillsInASaveAtLeast = kKills / 2;

// The n-th record the saving child writes: every value and the file's size differ from the
// one before, so a save cut short or mixed with its neighbour cannot pass for either.
PlayerData RecordNumber(int n) {
  PlayerData record;
  record.Version = PlayerProfile::AppVersion;
  record.CurrentLevel = n;
  record.ProgressLevel = n % 97;
  record.SoftCurrency = std::int64_t{n} * 1'000'003;
  record.Bodies = std::vector<std::int32_t>(static_cast<std::size_t>(1 + n % 12), n % 7);
  return record;
}

void Say(int to, const std::string& line) {
  const std::string text = line + "\n";
  (void)!::write(to, text.data(), text.size());
}

// In the child: loads the profile, says what it loaded and whether an interrupted save's
// temporary file was still there afterwards, then saves record after record, saying when
// each begins and once it is written, until it is killed.
[[noreturn]] void SaveUntilKilled(const fs::path& dataDir, int report) {
  try {
    engine::HeadlessHost host(engine::HostOptions{.dataDir = dataDir});
    InstallPlayerProfile();
    host.Start(nullptr);
    const bool leftover = fs::exists(PlayerProfile::FullPath().string() + ".tmp");
    int n = PlayerProfile::CurrentLevel();  // a record's number is its level; 0 before any
    Say(report, "loaded " + std::to_string(n) + (leftover ? " with a leftover" : ""));
    for (;;) {
      const PlayerData next = RecordNumber(++n);
      PlayerProfile::SetCurrentLevel(next.CurrentLevel);
      PlayerProfile::SetProgressLevel(next.ProgressLevel);
      PlayerProfile::SetSoftCurrency(next.SoftCurrency);
      PlayerProfile::SetBodies(*next.Bodies);
      Say(report, "saving " + std::to_string(n));
      engine::Application::NotifyPause(true);
      engine::Application::NotifyPause(false);
      host.Step();  // a save per frame at most
      Say(report, "saved " + std::to_string(n));
    }
  } catch (const std::exception& e) {
    Say(report, std::string("failed: ") + e.what());
  }
  ::_exit(1);
}

struct Child {
  pid_t pid = -1;
  FILE* lines = nullptr;
};

Child StartSaving(const fs::path& dataDir) {
  int ends[2];
  if (::pipe(ends) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ends[0]);
    SaveUntilKilled(dataDir, ends[1]);
  }
  ::close(ends[1]);
  return {pid, ::fdopen(ends[0], "r")};
}

std::string NextLine(FILE* from) {
  char buffer[512];
  if (!std::fgets(buffer, sizeof buffer, from)) return {};
  std::string line = buffer;
  if (!line.empty() && line.back() == '\n') line.pop_back();
  return line;
}

class SaveUnderKillTest : public testsupport::CleanStartTest {
 protected:
  testsupport::ScratchFolder _dataDir{"knockline-kill"};
};

// A process killed at any moment of a save leaves the last record it finished or the one it
// was writing, whole; the next start removes the interrupted save's temporary file and loads
// that record; nothing else is ever left beside the save.
TEST_F(SaveUnderKillTest, AKillAtAnyMomentOfASaveLeavesAWholeRecordAndNoTemporaryFile) {
  const fs::path save = _dataDir.At("Data/PlayerData.dat");
  const fs::path temporary = save.string() + ".tmp";
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> delay(0, kMaxDelayMicroseconds);
  int onDisk = 0;  // the number of the record the save holds
  int killsInASave = 0;  // landed after a "saving n" and before its "saved n"
  int leftovers = 0;     // left the temporary file behind
  for (int kill = 0; kill <= kKills; ++kill) {
    const Child child = StartSaving(_dataDir.Path());
    ASSERT_GT(child.pid, 0);
    ASSERT_NE(child.lines, nullptr);
    ASSERT_EQ(NextLine(child.lines), "loaded " + std::to_string(onDisk)) << "after kill " << kill;
    if (kill < kKills) ::usleep(static_cast<useconds_t>(delay(random)));
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << NextLine(child.lines);
    int finished = onDisk;
    bool inASave = false;
    for (std::string line = NextLine(child.lines); !line.empty(); line = NextLine(child.lines)) {
      inASave = line.rfind("saving ", 0) == 0;
      if (inASave) continue;
      ASSERT_EQ(line.rfind("saved ", 0), 0u) << line;
      finished = std::stoi(line.substr(6));
    }
    std::fclose(child.lines);
    if (kill == kKills) break;  // the last start only had to load

    if (inASave) ++killsInASave;
    if (fs::exists(temporary)) ++leftovers;
    if (finished == 0 && !fs::exists(save)) continue;  // killed before its first save was in place
    const std::optional<PlayerData> record = PlayerData::Deserialize(SaveFile::ReadAll(save));
    ASSERT_TRUE(record.has_value());
    ASSERT_TRUE(record->CurrentLevel == finished || record->CurrentLevel == finished + 1)
        << "kill " << kill << ": record " << record->CurrentLevel << " after " << finished
        << " was written";
    ASSERT_EQ(*record, RecordNumber(record->CurrentLevel)) << "kill " << kill;
    onDisk = record->CurrentLevel;
    for (const fs::directory_entry& entry : fs::directory_iterator(save.parent_path()))
      ASSERT_TRUE(entry.path() == save || entry.path() == temporary) << entry.path();
  }
  EXPECT_GT(onDisk, 0) << "no child lived to save";
  EXPECT_GE(killsInASave, kKillsInASaveAtLeast) << "too few kills cut a save short to show much";
  std::cout << kKills << " kills, " << killsInASave << " during a save, " << leftovers
            << " left an interrupted save, " << onDisk << " records written in all\n";
}

}  // namespace
