/*
 * Checks the file operations beneath a save: reading up to a size cap, replacing a file through a
 * temporary one, keeping an old or unreadable file aside, and clearing a leftover temporary. The
 * tests put links, folders, pipes and injected disk errors in the way, then compare the thrown
 * message and what the folder holds afterwards. A table of obstacles is shared by the tests for
 * the save's own name and for its temporary name. Obstacles and written files are removed between
 * rounds, so the rounds do not affect each other.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/FileRefused.h"
#include "game/profile/SaveFile.h"
#include "tests/support/ScratchFolder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class SaveFileTest : public ::testing::Test {
 protected:
  // Serves as the target of a folder link in one test and as the folder for the failing saves in
  // another.
  void SetUp() override { std::filesystem::create_directory(At("real")); }

  std::filesystem::path At(const std::string& name) const { return _dir.At(name); }
  void Write(const std::string& name, const Bytes& bytes) const { _dir.Write(name, bytes); }
  Bytes Read(const std::string& name) const { return _dir.Read(name); }

 private:
  testsupport::ScratchFolder _dir{"knockline-savefile"};
};

// What can stand where the game keeps a file of its own, each refused as what it is.
struct Obstacle {
  const char* name;
  // Creates the obstacle at the path given; nothing may exist there yet.
  std::function<void(const std::filesystem::path&)> put;
  const char* kind;
};

// The lambdas copy `victim` because they are returned and run later, when the caller's temporary
// path is already gone.
std::vector<Obstacle> Obstacles(const std::filesystem::path& victim) {
  // The dangling link points at a name that does not exist, so writing through it would create
  // that file. The link to itself can never be resolved. The pipe would block a plain open for
  // reading until a writer appeared.
  return {
      {"a link to a file",
       [victim](const auto& at) { std::filesystem::create_symlink(victim, at); },
       "a symbolic link"},
      {"a dangling link",
       [victim](const auto& at) { std::filesystem::create_symlink(victim.string() + "-none", at); },
       "a symbolic link"},
      {"a link to itself",
       [](const auto& at) { std::filesystem::create_symlink(at.filename(), at); },
       "a symbolic link"},
      {"a folder", [](const auto& at) { std::filesystem::create_directory(at); }, "a folder"},
      {"a pipe", [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, "a pipe"},
  };
}

std::string Refusal(const std::filesystem::path& path, const char* kind) {
  return path.string() + " is " + kind +
         ", not a regular file; nothing is read, written or moved through it";
}

// Runs `operation` and expects it refused for what stands at `path`.
template <class Operation>
void ExpectRefused(const Operation& operation, const std::filesystem::path& path,
                   const char* kind) {
  // Only FileRefused is caught. Any other exception leaves this function and fails the test, so an
  // ordinary I/O error does not count as a refusal.
  try {
    operation();
    ADD_FAILURE() << "not refused";
  } catch (const engine::FileRefused& e) {
    EXPECT_EQ(std::string(e.what()), Refusal(path, kind));
  }
}

TEST_F(SaveFileTest, OnlyARegularFileIsReadReplacedOrMovedAside) {
  Write("victim", {7, 7});
  for (const Obstacle& obstacle : Obstacles(At("victim"))) {
    SCOPED_TRACE(obstacle.name);
    const std::filesystem::path save = At("save");
    obstacle.put(save);
    ExpectRefused([&] { SaveFile::ReadAll(save); }, save, obstacle.kind);
    // The suffix asks for the old file to be kept as save.bak. The refusal has to come before that
    // step, and the loop below checks that no such copy was made.
    ExpectRefused([&] { SaveFile::WriteAtomically(save, Bytes{1}, ".bak"); }, save, obstacle.kind);
    ExpectRefused([&] { SaveFile::KeepAside(save); }, save, obstacle.kind);
    EXPECT_EQ(Read("victim"), (Bytes{7, 7}));
    // symlink_status looks at the name itself without following a link, so a dangling link counts
    // as present. "victim-none" is the dangling link's target and would exist if something had
    // been written through it.
    for (const char* other : {"save.tmp", "save.bak", "save.unreadable", "victim-none"})
      EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(At(other)))) << other;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(save)));
    // Removes the link and not its target, so the victim is there for the next round.
    std::filesystem::remove(save);
  }
}

TEST_F(SaveFileTest, ALinkOrAnythingElsePlantedAtTheTemporaryNameIsLeftAndNotWrittenThrough) {
  Write("victim", {7, 7});
  Write("save", {1});
  for (const Obstacle& obstacle : Obstacles(At("victim"))) {
    SCOPED_TRACE(obstacle.name);
    const std::filesystem::path temporary = At("save.tmp");
    obstacle.put(temporary);
    // The save itself is an ordinary file here; only the temporary name is taken. The write must
    // fail without touching either, and the obstacle is left for its owner.
    ExpectRefused([&] { SaveFile::WriteAtomically(At("save"), Bytes{2}); }, temporary,
                  obstacle.kind);
    // The clean-up removes only a regular file, so it refuses the same obstacles and does not
    // delete them.
    ExpectRefused([&] { SaveFile::RemoveLeftoverTemporary(At("save")); }, temporary, obstacle.kind);
    EXPECT_EQ(Read("save"), Bytes{1});
    EXPECT_EQ(Read("victim"), (Bytes{7, 7}));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
    std::filesystem::remove(temporary);
  }
}

TEST_F(SaveFileTest, AFileInAFolderReachedThroughALinkIsTheGamesOwn) {
  // The target is relative and is resolved from the link's own folder. Only the last part of a
  // path is held to be a regular file, so a linked folder above it is accepted.
  std::filesystem::create_directory_symlink("real", At("folder"));
  SaveFile::WriteAtomically(At("folder/save"), Bytes{1});
  // The second write keeps the first content, 1, under the suffix and returns that path in the
  // form the caller used, through the link.
  EXPECT_EQ(SaveFile::WriteAtomically(At("folder/save"), Bytes{2}, ".bak"), At("folder/save.bak"));
  EXPECT_EQ(Read("real/save"), Bytes{2});
  EXPECT_EQ(SaveFile::ReadAll(At("folder/save")), Bytes{2});
  EXPECT_EQ(Read("real/save.bak"), Bytes{1});
}

TEST_F(SaveFileTest, ReadingStopsAtTheCapWhetherTheSizeIsKnownOrNot) {
  Write("save", {10});
  // Resizing gives the exact length without writing the data. 4194304 bytes are still read, and
  // one byte more is refused.
  std::filesystem::resize_file(At("save"), SaveFile::kReadLimit);
  EXPECT_EQ(SaveFile::ReadAll(At("save")).size(), SaveFile::kReadLimit);

  std::filesystem::resize_file(At("save"), SaveFile::kReadLimit + 1);
  try {
    SaveFile::ReadAll(At("save"));
    ADD_FAILURE() << "read";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), At("save").string() +
                                         " is larger than 4 MiB (4194304 bytes), far more "
                                         "than a save file holds; refused");
  }
}

TEST_F(SaveFileTest, ADeviceIsNotReadAsASave) {
  // Reading this device never reaches an end, so it has to be refused for what it is and not by
  // reading it.
  ExpectRefused([] { SaveFile::ReadAll("/dev/zero"); }, "/dev/zero", "a device");
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // directory_iterator gives no fixed order, and ElementsAre compares by position.
  std::sort(names.begin(), names.end());
  return names;
}

// Each step of a save refused in turn, as a failing disk would: the save says which step and
// file, the folder holds what it held before (the old file whole, or nothing on a first save)
// and nothing else, and the next save goes through.
TEST_F(SaveFileTest, ASaveRefusedAtAnyStepLeavesTheFolderAsItWasAndTheNextSaveWorks) {
  using Step = SaveFile::Step;
  const std::filesystem::path folder = At("real");
  const std::filesystem::path save = folder / "save";
  const std::string temporary = save.string() + ".tmp";
  // Pairs a step to fail with the start of the message expected for it.
  struct Case {
    Step step;
    std::string says;
  };
  const Case cases[] = {
      {Step::Create, "cannot create " + temporary},
      {Step::Write, "cannot write " + temporary},
      {Step::Sync, "cannot sync " + temporary},
      {Step::Close, "cannot close " + temporary},
      {Step::KeepOld, "cannot keep the old file as " + save.string() + ".bak"},
      {Step::Rename, "cannot replace " + save.string() + " with " + temporary},
  };
  const Bytes old{1, 2, 3};
  for (const bool firstSave : {false, true}) {
    for (const Case& c : cases) {
      // A first save has no old file, so this step is not reached and the injected error would
      // never be raised.
      if (firstSave && c.step == Step::KeepOld) continue;  // nothing to keep
      SCOPED_TRACE(c.says + (firstSave ? ", first save" : ", over an old file"));
      // Starts over from an empty folder, since the previous round ended with a save that worked.
      std::filesystem::remove_all(folder);
      std::filesystem::create_directory(folder);
      if (!firstSave) Write("real/save", old);
      try {
        // Lives only inside the try block. The exception destroys it before the handler runs, so
        // the second save below works without the error.
        const SaveFile::Fault fault(c.step, EIO);
        SaveFile::WriteAtomically(save, Bytes{9, 9}, ".bak");
        ADD_FAILURE() << "saved";
      } catch (const std::system_error& e) {
        EXPECT_EQ(e.code().value(), EIO);
        // rfind with position 0 tests whether the message starts with this text. The system's own
        // wording for EIO follows the colon and is not compared.
        EXPECT_EQ(std::string(e.what()).rfind(c.says + ": ", 0), 0u) << e.what();
      }
      if (firstSave) {
        EXPECT_THAT(NamesIn(folder), ::testing::IsEmpty());
      } else {
        // The full listing shows that neither save.tmp nor save.bak is left, also when the failure
        // is in the final rename.
        EXPECT_THAT(NamesIn(folder), ::testing::ElementsAre("save"));
        EXPECT_EQ(Read("real/save"), old);
      }

      SaveFile::WriteAtomically(save, Bytes{9, 9}, ".bak");
      EXPECT_EQ(Read("real/save"), (Bytes{9, 9}));
      if (firstSave) {
        EXPECT_THAT(NamesIn(folder), ::testing::ElementsAre("save"));
      } else {
        // Now the suffix takes effect: the bytes 1, 2, 3 move to save.bak while the new ones take
        // the save's name.
        EXPECT_THAT(NamesIn(folder), ::testing::ElementsAre("save", "save.bak"));
        EXPECT_EQ(Read("real/save.bak"), old);
      }
    }
  }
}

TEST_F(SaveFileTest, LeftoverTemporaryIsRemoved) {
  // Finding nothing to remove is a normal result, reported as false; true means a file was
  // deleted. The caller can log only the second case.
  EXPECT_FALSE(SaveFile::RemoveLeftoverTemporary(At("save")));
  Write("save.tmp", {1});
  EXPECT_TRUE(SaveFile::RemoveLeftoverTemporary(At("save")));
  EXPECT_FALSE(std::filesystem::exists(At("save.tmp")));
}

}  // namespace
