#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/sdk/JsonLinesJournal.h"
#include "tests/engine/sdk/JournalLines.h"
#include "tests/support/CleanStartTest.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::JsonLinesJournal;
using Json = nlohmann::ordered_json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testsupport::JournalLines;

struct LineCase {
  const char* name;
  Json entry;
  std::string line;
};

TEST(FormatJsonLineTest, WritesOneLineWithKeysInTheirOrder) {
  const std::vector<LineCase> cases = {
      {"flat", Json::parse(R"({"event": "level_start", "time": 0.5})"),
       R"({"event": "level_start", "time": 0.5})"},
      {"order kept", Json::parse(R"({"z": 1, "a": 2})"), R"({"z": 1, "a": 2})"},
      {"nested", Json::parse(R"({"params": {"b": "1", "a": [1, true, null]}, "e": {}})"),
       R"({"params": {"b": "1", "a": [1, true, null]}, "e": {}})"},
      {"escaped", Json{{"name", "a \"b\"\n\tc"}}, R"({"name": "a \"b\"\n\tc"})"},
      {"broken UTF-8 replaced", Json{{"name", std::string("a\xff")}},
       "{\"name\": \"a\xef\xbf\xbd\"}"},
  };
  for (const LineCase& c : cases) EXPECT_EQ(engine::FormatJsonLine(c.entry), c.line) << c.name;
}

class JsonLinesJournalTest : public testsupport::CleanStartTest {
 protected:
  static Json Entry(int n) { return Json{{"n", n}}; }
  static std::vector<std::string> Lines(const fs::path& path) { return JournalLines(path); }

  testsupport::ScratchFolder data{"knockline-journal"};
  fs::path file = data.At("Analytics/events.jsonl");
};

TEST_F(JsonLinesJournalTest, EachEntryIsInTheFileAsAWholeLineOnceAppended) {
  JsonLinesJournal journal(file);
  EXPECT_TRUE(journal.Append(Entry(1))) << "the folder is made";
  EXPECT_THAT(Lines(file), ElementsAre(R"({"n": 1})"));
  EXPECT_TRUE(journal.Append(Entry(2)));
  EXPECT_THAT(Lines(file), ElementsAre(R"({"n": 1})", R"({"n": 2})"));
  // A journal made later (the next run) appends to what is there.
  EXPECT_TRUE(JsonLinesJournal(file).Append(Entry(3)));
  EXPECT_EQ(Lines(file).size(), 3u);
  EXPECT_FALSE(fs::exists(journal.PreviousFile()));
  EXPECT_EQ(LogLines().Entries().size(), 0u);
}

TEST_F(JsonLinesJournalTest, RotatesAtTheLimitKeepingOnePreviousFile) {
  // Each line is 10 bytes ({"n": 10} and a line end): three fit in 35 bytes.
  JsonLinesJournal journal(file, 35);
  for (int n = 10; n < 17; ++n) ASSERT_TRUE(journal.Append(Entry(n)));
  EXPECT_THAT(Lines(journal.PreviousFile()),
              ElementsAre(R"({"n": 13})", R"({"n": 14})", R"({"n": 15})"));
  EXPECT_THAT(Lines(file), ElementsAre(R"({"n": 16})"));
  EXPECT_LE(fs::file_size(file), 35u);
  EXPECT_LE(fs::file_size(journal.PreviousFile()), 35u);
  EXPECT_FALSE(fs::exists(data.At("Analytics/events.jsonl.2"))) << "one previous file only";
}

TEST_F(JsonLinesJournalTest, ALineLongerThanTheLimitStandsInAFileOfItsOwn) {
  JsonLinesJournal journal(file, 8);
  ASSERT_TRUE(journal.Append(Entry(1)));
  ASSERT_TRUE(journal.Append(Json{{"long", "more than eight bytes"}}));
  EXPECT_THAT(Lines(journal.PreviousFile()), ElementsAre(R"({"n": 1})"));
  EXPECT_THAT(Lines(file), ElementsAre(R"({"long": "more than eight bytes"})"));
}

struct Obstacle {
  const char* name;
  std::function<void(const fs::path& file)> put;  // makes the file unwritable
  const char* reason;                             // part of the warning
};

TEST_F(JsonLinesJournalTest, AFailedWriteWarnsOnceDropsTheEntryAndTheNextOneTriesAgain) {
  const std::vector<Obstacle> obstacles = {
      {"a folder where the file goes", [](const fs::path& f) { fs::create_directories(f); },
       "cannot open it"},
      {"a file where the folder goes",
       [](const fs::path& f) { std::ofstream(f.parent_path()) << "x"; }, "cannot make its folder"},
      {"no space left",
       [](const fs::path& f) {
         fs::create_directories(f.parent_path());
         fs::create_symlink("/dev/full", f);
       },
       "No space left on device"},
  };
  for (const Obstacle& obstacle : obstacles) {
    SCOPED_TRACE(obstacle.name);
    LogLines().Clear();
    fs::remove_all(file.parent_path());
    obstacle.put(file);
    JsonLinesJournal journal(file);
    EXPECT_FALSE(journal.Append(Entry(1)));
    ASSERT_EQ(LogLines().Entries().size(), 1u);
    EXPECT_EQ(LogLines().Entries()[0].level, engine::LogLevel::Warning);
    EXPECT_THAT(LogLines().Entries()[0].message,
                HasSubstr("JsonLinesJournal:: Failed to write to " + file.string()));
    EXPECT_THAT(LogLines().Entries()[0].message, HasSubstr(obstacle.reason));

    fs::remove_all(file.parent_path());
    EXPECT_TRUE(journal.Append(Entry(2)));
    EXPECT_THAT(Lines(file), ElementsAre(R"({"n": 2})")) << "the dropped entry stays dropped";
    EXPECT_EQ(LogLines().Entries().size(), 1u);
  }
}

// A run must be able to tell at its end that its journal is missing entries, even though the
// writes after the lost one went through.
TEST_F(JsonLinesJournalTest, TellsThatAnEntryWasLostAfterLaterEntriesWereWritten) {
  JsonLinesJournal journal(file);
  EXPECT_TRUE(journal.Append(Entry(1)));
  EXPECT_FALSE(journal.WriteFailed());
  fs::remove(file);
  fs::create_directories(file);  // a folder in the way
  EXPECT_FALSE(journal.Append(Entry(2)));
  fs::remove(file);
  EXPECT_TRUE(journal.Append(Entry(3)));
  EXPECT_TRUE(journal.WriteFailed());
}

}  // namespace
