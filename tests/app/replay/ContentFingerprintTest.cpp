/*
 * Holds the fingerprint of a content folder to what the game loads from it. The plain tests pin
 * one exact value for a tiny folder and ask for a repeatable 16-character value for the shipped
 * one. The parameterised test fingerprints the tiny folder, makes one change in the same scratch
 * folder and fingerprints it again, so the folder's contents are the state shared by the steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/replay/ContentFingerprint.h"
#include "tests/support/ScratchFolder.h"

namespace {

class ContentFingerprintTest : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) const {
    _scratch.Write(name, std::vector<std::uint8_t>(text.begin(), text.end()));
  }
  void WriteSmallContent() const {
    Write("levels.json", "{}");
    Write("stages/00-a.json", "[1]");
  }
  std::string Fingerprint() const { return ContentFingerprint(_scratch.Path()); }

  testsupport::ScratchFolder _scratch{"knockline-fingerprint"};
};

// The bytes that go in are fixed (names, sizes, contents: FNV-1a 64), so the value is the
// same on every machine; worked out apart from the code.
TEST_F(ContentFingerprintTest, IsTheSameOnEveryMachine) {
  WriteSmallContent();
  // Any edit to WriteSmallContent changes this value too, since names, sizes and bytes all go in.
  EXPECT_EQ(Fingerprint(), "76b4babc51884cac");
}

TEST_F(ContentFingerprintTest, ShippedContentHasOne) {
  const std::string shipped = ContentFingerprint(KNOCKLINE_CONTENT_DIR);
  EXPECT_EQ(shipped.size(), 16u);
  EXPECT_EQ(shipped, ContentFingerprint(KNOCKLINE_CONTENT_DIR));
}

// A file written into the small content, and one taken out of it.
struct Change {
  const char* name;
  const char* file;
  const char* text;
  const char* removed;  // or nullptr
  bool counts;          // whether the fingerprint changes with it
};

class ContentFingerprintChange : public ContentFingerprintTest,
                                 public ::testing::WithParamInterface<Change> {};

TEST_P(ContentFingerprintChange, CountsWhatTheGameLoadsAndNothingElse) {
  WriteSmallContent();
  const std::string before = Fingerprint();
  Write(GetParam().file, GetParam().text);
  // A rename takes two steps: stages/00-b.json is written with the same "[1]", then
  // stages/00-a.json goes, which leaves the name as the sole difference.
  if (GetParam().removed) std::filesystem::remove(_scratch.At(GetParam().removed));
  if (GetParam().counts)
    EXPECT_NE(Fingerprint(), before);
  else
    EXPECT_EQ(Fingerprint(), before);
}

// The empty stage has no bytes, so its name and size alone must make the difference. The last
// three rows add files that must leave the value as it was.
INSTANTIATE_TEST_SUITE_P(
    Changes, ContentFingerprintChange,
    ::testing::Values(Change{"AByteOfAFile", "levels.json", "{ }", nullptr, true},
                      Change{"AStageRenamed", "stages/00-b.json", "[1]", "stages/00-a.json", true},
                      Change{"AnEmptyStage", "stages/01-b.json", "", nullptr, true},
                      Change{"AFileAtTheTop", "look.json", "{}", nullptr, true},
                      Change{"AReadme", "README.md", "notes", nullptr, false},
                      Change{"AHiddenStage", "stages/.00-a.json.swp", "x", nullptr, false},
                      Change{"AFolderBelowTheStages", "stages/old/00-a.json", "[2]", nullptr,
                             false}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
