/*
 * Checks that a data folder has one holder at a time, within one process and between two, and that
 * the refusal names the holder's pid. The lock file keeps that pid as text but outlives the lock,
 * so finding the file does not mean the folder is taken. TryLock is the probe: it returns the
 * refusal text, or an empty string when it got the lock and let it go again.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "game/profile/DataFolderLock.h"
#include "game/profile/DataFolderLockError.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

std::string InUse(const fs::path& folder, pid_t pid) {
  return folder.string() + " is in use by another knockline (pid " + std::to_string(pid) + ")";
}

// The message of taking the lock, empty when it was taken (and then let go).
std::string TryLock(const fs::path& folder) {
  try {
    DataFolderLock lock(folder);
    return "";
  } catch (const DataFolderLockError& e) {
    return e.what();
  }
}

std::string LockFileText(const fs::path& folder) {
  std::ifstream in(folder / DataFolderLock::FileName);
  std::string text;
  std::getline(in, text);
  return text;
}

class DataFolderLockTest : public ::testing::Test {
 protected:
  testsupport::ScratchFolder dir{"knockline-lock"};
  // Initialized from `dir`, so it must stay declared after it.
  fs::path folder = dir.At("data");
};

TEST_F(DataFolderLockTest, OneHolderAtATimeAndTheNextIsToldWho) {
  {
    DataFolderLock lock(folder);  // the missing folder is made
    EXPECT_EQ(LockFileText(folder), std::to_string(::getpid()));
    EXPECT_EQ(TryLock(folder), InUse(folder, ::getpid()));
  }
  EXPECT_EQ(TryLock(folder), "") << "let go with the lock";
  EXPECT_TRUE(fs::exists(folder / DataFolderLock::FileName));
}

TEST_F(DataFolderLockTest, AnotherProcessHoldsItUntilItIsKilledAndThenNeverBlocks) {
  // Carries one byte from the child once it has the lock, so the parent does not probe too early.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves by _exit or by a signal, so it runs no destructors and does not delete the
  // scratch folder the parent still uses.
  if (child == 0) {
    ::close(ready[0]);
    std::optional<DataFolderLock> lock;
    try {
      lock.emplace(folder);
    } catch (...) {
      ::_exit(1);
    }
    const char taken = 'x';
    if (::write(ready[1], &taken, 1) != 1) ::_exit(1);
    for (;;) ::pause();  // holds the lock until killed
  }
  ::close(ready[1]);
  // With the parent's write end closed, a child that exits early makes the read return 0 instead
  // of blocking for good.
  char taken = 0;
  ASSERT_EQ(::read(ready[0], &taken, 1), 1) << "the child could not take the lock";
  ::close(ready[0]);

  EXPECT_EQ(TryLock(folder), InUse(folder, child));
  ASSERT_EQ(::kill(child, SIGKILL), 0);
  int status = 0;
  // A kill is not instant. Reaping the child makes sure that it has ended, and its hold on the
  // lock with it, before the next attempt.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_EQ(LockFileText(folder), std::to_string(child)) << "a stale lock file stays";
  DataFolderLock lock(folder);
  EXPECT_EQ(LockFileText(folder), std::to_string(::getpid()));
}

TEST_F(DataFolderLockTest, TheDataFolderMayBeALinkButTheLockFileMustBeAFile) {
  fs::create_directory(dir.At("real"));
  fs::create_directory_symlink("real", folder);
  { DataFolderLock lock(folder); }
  EXPECT_TRUE(fs::is_regular_file(dir.At("real") / DataFolderLock::FileName));

  fs::remove(dir.At("real") / DataFolderLock::FileName);
  std::ofstream(dir.At("victim")) << "kept";
  fs::create_symlink(dir.At("victim"), folder / DataFolderLock::FileName);
  try {
    DataFolderLock lock(folder);
    ADD_FAILURE() << "locked through a link";
  } catch (const DataFolderLockError& e) {
    EXPECT_EQ(std::string(e.what()), (folder / DataFolderLock::FileName).string() +
                                         " is a symbolic link, not a regular file; nothing is "
                                         "read, written or moved through it");
  }
  // The link's target must come through untouched: a pid written through the link would show up
  // here in place of "kept".
  std::ifstream in(dir.At("victim"));
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "kept");
}

}  // namespace
