/*
 * Writes small texts to a real file, reads them back through ReadJsonFile and checks the problems
 * reported and whether a document was returned. Syntax errors and numbers too large give a line
 * and column and no document; a key written twice gives a JSON pointer and still a document.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/content/JsonFile.h"
#include "tests/game/content/ParserReason.h"

namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

class JsonFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests running in parallel out of each other's folder.
    _dir = std::filesystem::temp_directory_path() /
           ("knockline-json-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(_dir);
  }
  void TearDown() override { std::filesystem::remove_all(_dir); }

  // Reads a file holding `text`; the problems as "PLACE: reason".
  std::vector<std::string> Problems(const std::string& text, bool* parsed = nullptr) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before it is
    // read. Binary mode keeps "\n" one byte, and a second call in a test replaces the file.
    std::ofstream(_dir / "file.json", std::ios::binary) << text;
    std::vector<ContentProblem> problems;
    ContentFile file("file.json", problems);
    const bool got = ReadJsonFile(_dir / "file.json", file).has_value();
    if (parsed) *parsed = got;
    std::vector<std::string> lines;
    for (const ContentProblem& p : problems) lines.push_back(p.place + ": " + p.reason);
    return lines;
  }

  std::filesystem::path _dir;
};

// Our place, then the parser's own reason.
TEST_F(JsonFileTest, SyntaxErrorsArePlacedAtTheirLineAndColumn) {
  struct Case {
    const char* text;
    std::string place;
  };
  // Columns count from 1: in `  "b": x` the x is the eighth character. The last case is a complete
  // object followed by a second value.
  const Case cases[] = {
      {"{\n  \"a\": 1,\n  \"b\": x\n}", "line 3, column 8"},
      {"", "line 1, column 1"},
      {"{\"a\": 1}\n\n  2", "line 3, column 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts as the opposite of what is expected, so the check proves that Problems set it.
    bool parsed = true;
    const std::vector<std::string> problems = Problems(c.text, &parsed);
    EXPECT_FALSE(parsed);
    ASSERT_EQ(problems.size(), 1u);
    ASSERT_THAT(problems[0], StartsWith(c.place + ": "));
    EXPECT_TRUE(IsTheParsersReason(problems[0].substr(c.place.size() + 2), c.text)) << problems[0];
  }
}

// The parser would keep the last of two equal keys without a word.
TEST_F(JsonFileTest, KeysWrittenTwiceAreFoundWhereverTheyStand) {
  bool parsed = false;
  // The z in the first row belongs to another object and does not count as a repeat.
  EXPECT_THAT(Problems(R"({"a": 1, "rows": [{"z": 1}, [0, {"z": 2, "z": 3}]], "a": 2})", &parsed),
              ElementsAre("/rows/1/1/z: this key is written twice in the object; only one can "
                          "count",
                          "/a: this key is written twice in the object; only one can count"));
  EXPECT_TRUE(parsed) << "the rest of the file is still checked";
  // Pointers write ~ as ~0 and / as ~1, so "k~/" becomes k~0~1.
  EXPECT_THAT(Problems(R"([{"k": 1}, {"k": 2}, {"k~/": 1, "k~/": 1}])"),
              ElementsAre("/2/k~0~1: this key is written twice in the object; only one can count"));
}

// The parser throws something other than a syntax error for these; they once escaped the
// loader and ended the program. The same literal inside a string before it must not mislead.
TEST_F(JsonFileTest, NumbersTooLargeToReadArePlacedAtTheirLineAndColumn) {
  bool parsed = true;
  // 1e308 still fits a double, whose largest value is about 1.8e308, so the blame must fall on the
  // second number.
  EXPECT_THAT(Problems("{\"a\": 1e308,\n \"b\": [2, -1e+310]}", &parsed),
              ElementsAre("line 2, column 11: the number -1e+310 is too large to be read"));
  EXPECT_FALSE(parsed);
  EXPECT_THAT(Problems("{\"note\": \"1e999 \\\" 1e999\",\n\"n\": 1e999}"),
              ElementsAre("line 2, column 6: the number 1e999 is too large to be read"));
}

TEST_F(JsonFileTest, AFileThatIsNotThereOrNotAFileIsOneProblem) {
  std::vector<ContentProblem> problems;
  ContentFile file("x.json", problems);
  EXPECT_FALSE(ReadJsonFile(_dir / "missing.json", file));
  EXPECT_FALSE(ReadJsonFile(_dir, file));
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].Text(), "x.json: the file is missing");
  EXPECT_EQ(problems[1].Text(), "x.json: this is a folder, not a file");
}

}  // namespace
