/*
 * Pins down what SaveFile does to the disk when a path is a link, a pipe, a folder or too large a
 * file. Each test arranges files and links in the fixture's scratch folder, calls SaveFile, then
 * checks the bytes and file types left behind. Links are followed to their final target first, and
 * the temporary, backup and set-aside files are named after that target, not after the link.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/profile/SaveFile.h"
#include "tests/support/ScratchFolder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using ::testing::HasSubstr;

class SaveFileTest : public ::testing::Test {
 protected:
  // A second folder lets links point out of their own, so a file put beside the target can be told
  // from one put beside the link.
  void SetUp() override { std::filesystem::create_directory(At("real")); }

  std::filesystem::path At(const std::string& name) const { return _dir.At(name); }
  void Write(const std::string& name, const Bytes& bytes) const { _dir.Write(name, bytes); }
  Bytes Read(const std::string& name) const { return _dir.Read(name); }

 private:
  testsupport::ScratchFolder _dir{"knockline-savefile"};
};

TEST_F(SaveFileTest, LinksAreFollowedToTheFileTheyNameAndStayLinks) {
  Write("real/save", {1});
  std::filesystem::create_symlink(At("real/save"), At("second"));  // absolute
  // A relative target counts from the folder holding the link, not from the working directory, so
  // following it means joining it to the link's parent.
  std::filesystem::create_symlink("second", At("first"));          // relative, to a link
  // The bytes must travel first, second, real/save. A rename onto the path as given would put a
  // regular file where the link was, which the is_symlink checks below would catch.
  SaveFile::WriteAtomically(At("first"), Bytes{2, 3});
  EXPECT_EQ(Read("real/save"), (Bytes{2, 3}));
  EXPECT_TRUE(std::filesystem::is_symlink(At("first")));
  EXPECT_TRUE(std::filesystem::is_symlink(At("second")));

  std::filesystem::create_symlink("real/none", At("dangling"));
  SaveFile::WriteAtomically(At("dangling"), Bytes{4});
  EXPECT_EQ(Read("real/none"), Bytes{4});
  EXPECT_TRUE(std::filesystem::is_symlink(At("dangling")));

  // A link to itself never reaches a file, so the write must end in an error instead of following
  // it forever.
  std::filesystem::create_symlink("loop", At("loop"));
  EXPECT_THROW(SaveFile::WriteAtomically(At("loop"), Bytes{5}), std::system_error);
}

TEST_F(SaveFileTest, KeptFilesStayBesideTheLinksTarget) {
  Write("real/save", {1});
  std::filesystem::create_symlink("real/save", At("link"));
  EXPECT_EQ(SaveFile::WriteAtomically(At("link"), Bytes{2}, ".bak"), At("real/save.bak"));
  EXPECT_EQ(Read("real/save.bak"), Bytes{1});
  EXPECT_EQ(SaveFile::KeepAside(At("link")), At("real/save.unreadable"));
  EXPECT_EQ(Read("real/save.unreadable"), Bytes{2});
  EXPECT_TRUE(std::filesystem::is_symlink(At("link")));
}

TEST_F(SaveFileTest, ALinkPlantedAtTheTemporaryNameIsNotWrittenThrough) {
  Write("victim", {7, 7});
  Write("save", {1});
  // The temporary name is the target's name plus ".tmp". Opening it in the ordinary way would
  // follow this link and overwrite victim.
  std::filesystem::create_symlink(At("victim"), At("save.tmp"));
  SaveFile::WriteAtomically(At("save"), Bytes{2});
  EXPECT_EQ(Read("victim"), (Bytes{7, 7}));
  EXPECT_EQ(Read("save"), Bytes{2});
  // symlink_status looks at the entry itself, so a link still standing here would count whatever
  // it points to.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(At("save.tmp"))));
}

TEST_F(SaveFileTest, OnlyARegularFileIsReplaced) {
  ASSERT_EQ(::mkfifo(At("fifo").c_str(), 0644), 0);
  std::filesystem::create_directory(At("folder"));
  for (const char* name : {"fifo", "folder"}) {
    try {
      // A backup is asked for as well, so the checks below prove that the refusal comes before
      // either extra file is left behind.
      SaveFile::WriteAtomically(At(name), Bytes{1}, ".bak");
      ADD_FAILURE() << name << " was replaced";
    } catch (const std::runtime_error& e) {
      EXPECT_THAT(e.what(), HasSubstr(At(name).string() + " is not a regular file"));
    }
    EXPECT_FALSE(std::filesystem::exists(At(std::string(name) + ".tmp"))) << name;
    EXPECT_FALSE(std::filesystem::exists(At(std::string(name) + ".bak"))) << name;
  }
  EXPECT_TRUE(std::filesystem::is_fifo(At("fifo")));
  EXPECT_TRUE(std::filesystem::is_directory(At("folder")));
}

TEST_F(SaveFileTest, ReadingStopsAtTheCapWhetherTheSizeIsKnownOrNot) {
  Write("save", {10});
  // The limit is inclusive: 4194304 bytes are read whole, 4194305 are refused.
  std::filesystem::resize_file(At("save"), SaveFile::kReadLimit);
  EXPECT_EQ(SaveFile::ReadAll(At("save")).size(), SaveFile::kReadLimit);

  std::filesystem::resize_file(At("save"), SaveFile::kReadLimit + 1);
  // /dev/zero has no end and no useful size, so the cap must also hold while bytes are being read.
  for (const std::filesystem::path& path : {At("save"), std::filesystem::path("/dev/zero")}) {
    try {
      SaveFile::ReadAll(path);
      ADD_FAILURE() << path << " was read";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), path.string() +
                                           " is larger than 4 MiB (4194304 bytes), far more "
                                           "than a save file holds; refused");
    }
  }
}

TEST_F(SaveFileTest, LeftoverTemporaryIsRemovedBesideTheLinksTarget) {
  EXPECT_FALSE(SaveFile::RemoveLeftoverTemporary(At("save")));
  Write("save.tmp", {1});
  EXPECT_TRUE(SaveFile::RemoveLeftoverTemporary(At("save")));
  EXPECT_FALSE(std::filesystem::exists(At("save.tmp")));

  // real/save does not exist here, so the link dangles, yet its target still decides which
  // temporary goes: real/save.tmp.
  std::filesystem::create_symlink("real/save", At("link"));
  Write("real/save.tmp", {1});
  Write("link.tmp", {2});  // not the link's: stays
  EXPECT_TRUE(SaveFile::RemoveLeftoverTemporary(At("link")));
  EXPECT_FALSE(std::filesystem::exists(At("real/save.tmp")));
  EXPECT_EQ(Read("link.tmp"), Bytes{2});
}

}  // namespace
