/*
 * Checks how OwnFolder makes and finds folders on the real file system, inside a scratch folder
 * held by the fixture. Missing parents are made along with the folder asked for, and a folder that
 * is there keeps its contents. A link or a file in the way is answered with FileRefused, and what
 * stood there stays as it was. MakeReachable takes a link to a folder, while Make and Exists
 * refuse a link at the last place but follow one above it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/FileRefused.h"
#include "engine/core/OwnFolder.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::OwnFolder;

class OwnFolderTest : public ::testing::Test {
 protected:
  fs::path At(const std::string& name) const { return _dir.At(name); }

 private:
  testsupport::ScratchFolder _dir{"knockline-own-folder"};
};

TEST_F(OwnFolderTest, MakesTheMissingFoldersOnTheWayAndLeavesAFolderThatIsThere) {
  EXPECT_FALSE(OwnFolder::Exists(At("data/Data")));
  OwnFolder::Make(At("data/Data/"));
  EXPECT_TRUE(fs::is_directory(At("data/Data")));
  EXPECT_TRUE(OwnFolder::Exists(At("data/Data")));
  std::ofstream(At("data/Data/kept")) << "x";
  OwnFolder::Make(At("data/Data"));
  EXPECT_TRUE(fs::exists(At("data/Data/kept")));
}

TEST_F(OwnFolderTest, TheDataFolderMayBeALinkButNotTheFoldersTheGameKeepsInIt) {
  fs::create_directory(At("real"));
  // The relative target resolves from the folder that holds the link, so data leads to real beside
  // it whatever the working directory is.
  fs::create_directory_symlink("real", At("data"));
  OwnFolder::MakeReachable(At("data"));
  OwnFolder::Make(At("data/Analytics"));  // through the link above it
  EXPECT_TRUE(fs::is_directory(At("real/Analytics")));

  // Made through data, this link lies in real, so its target would be real/real, which does not
  // exist. The refusal is about the link itself, not about where it leads.
  fs::create_directory_symlink("real", At("data/Data"));
  std::ofstream(At("data/file")) << "x";
  const struct Case {
    const char* call;
    std::function<void()> run;
    const char* refused;
    const char* kind;
  } cases[] = {
      {"Make on a link", [&] { OwnFolder::Make(At("data/Data")); }, "data/Data", "a symbolic link"},
      {"Exists on a link", [&] { OwnFolder::Exists(At("data/Data")); }, "data/Data",
       "a symbolic link"},
      {"Make on a file", [&] { OwnFolder::Make(At("data/file")); }, "data/file", "a regular file"},
      {"MakeReachable on a file", [&] { OwnFolder::MakeReachable(At("data/file")); }, "data/file",
       "a regular file"},
      {"Make below a file", [&] { OwnFolder::Make(At("data/file/below")); }, "data/file",
       "a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    try {
      c.run();
      ADD_FAILURE() << "not refused";
    } catch (const engine::FileRefused& e) {
      // The whole message is compared, so the path counts too: for data/file/below it names
      // data/file, the part that is in the way.
      EXPECT_EQ(std::string(e.what()),
                At(c.refused).string() + " is " + c.kind +
                    ", not a folder; nothing is read, written or moved through it");
    }
  }
  EXPECT_TRUE(fs::is_symlink(At("data/Data")));
  EXPECT_TRUE(fs::is_regular_file(At("data/file")));
}

}  // namespace
