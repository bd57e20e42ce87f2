/*
 * Appends entries through a journal to real files in a scratch folder, then reads the folder back,
 * so the checks are on what a later run would find on disk. Some tests just write and compare;
 * others first spoil the folder, with something in the file's place or a last line without its
 * end, and check both the repair and the warning. The captured log is shared state: where a test
 * counts its lines across table rows, it clears the log first. A second journal made on the same
 * path stands for the next run of the program.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/sdk/JsonLinesJournal.h"
#include "tests/engine/sdk/JournalLines.h"
#include "tests/support/CleanStartTest.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::JsonLinesJournal;
using Json = nlohmann::ordered_json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testsupport::JournalLines;

// One row of the formatting table: the text expected back is exact, spaces included, and has no
// line end, since that is not part of the formatted entry.
struct LineCase {
  const char* name;
  Json entry;
  std::string line;
};

// Text is compared, not parsed values, because the layout counts: a space follows each colon and
// comma, which nlohmann's own compact dump leaves out. The entries are ordered_json, as the plain
// json type sorts its keys and would put "a" before "z". A line break inside a value comes out as
// a backslash and an n, so it cannot split the entry over two lines. The byte ff is not valid
// UTF-8 and becomes the replacement character, bytes ef bf bd, rather than making the write throw.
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
  // The inner pair of a string and a value makes an object, so Entry(1) is written as {"n": 1}: 8
  // bytes, or 9 with its line end. The size limits in the tests below are worked out from this.
  static Json Entry(int n) { return Json{{"n", n}}; }
  static std::vector<std::string> Lines(const fs::path& path) { return JournalLines(path); }
  // Needed where the last line end matters: getline gives the same line whether or not it is
  // there, so Lines cannot tell a whole last line from a cut-off one. A missing file reads as an
  // empty string.
  static std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Declared before the path below, which is built from it: members are initialised in the order
  // they are declared.
  testsupport::ScratchFolder data{"knockline-journal"};
  fs::path file = data.At("Analytics/events.jsonl");
};

TEST_F(JsonLinesJournalTest, EachEntryIsInTheFileAsAWholeLineOnceAppended) {
  JsonLinesJournal journal(file);
  EXPECT_TRUE(journal.Append(Entry(1))) << "the folder is made";
  // Read while the journal is still alive, so an entry held in a buffer until the journal is
  // destroyed would fail here.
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
  // Entries 10, 11 and 12 fill 30 bytes; 13 would make 40, so the file is moved aside and 13
  // starts a new one. 16 does the same to 13, 14 and 15, and that move replaces the file that held
  // 10 to 12.
  for (int n = 10; n < 17; ++n) ASSERT_TRUE(journal.Append(Entry(n)));
  EXPECT_THAT(Lines(journal.PreviousFile()),
              ElementsAre(R"({"n": 13})", R"({"n": 14})", R"({"n": 15})"));
  EXPECT_THAT(Lines(file), ElementsAre(R"({"n": 16})"));
  EXPECT_LE(fs::file_size(file), 35u);
  EXPECT_LE(fs::file_size(journal.PreviousFile()), 35u);
  EXPECT_FALSE(fs::exists(data.At("Analytics/events.jsonl.2"))) << "one previous file only";
}

// The limit decides when to change files, not whether an entry is accepted. Even the first line, 9
// bytes with its end, is over the limit of 8; the long one moves it aside and is then written
// uncut.
TEST_F(JsonLinesJournalTest, ALineLongerThanTheLimitStandsInAFileOfItsOwn) {
  JsonLinesJournal journal(file, 8);
  ASSERT_TRUE(journal.Append(Entry(1)));
  ASSERT_TRUE(journal.Append(Json{{"long", "more than eight bytes"}}));
  EXPECT_THAT(Lines(journal.PreviousFile()), ElementsAre(R"({"n": 1})"));
  EXPECT_THAT(Lines(file), ElementsAre(R"({"long": "more than eight bytes"})"));
}

// Written well past its bound, a journal keeps its newest entries, each line whole, the oldest
// dropped a whole file at a time. In a browser the four files of the game's two journals share
// the site's synchronous store of a few MB with the profile: they stay within 256 KiB there.
TEST_F(JsonLinesJournalTest, KeepsWithinItsDefaultBoundDroppingTheOldestEntriesWhole) {
  constexpr std::uintmax_t kLimit = JsonLinesJournal::kDefaultSizeLimit;
#ifdef __EMSCRIPTEN__
  // Four files within 256 KiB leave at most 64 KiB for each.
  EXPECT_LE(4 * kLimit, 256u * 1024u) << "the journals' share of the browser's store";
#endif
  JsonLinesJournal journal(file);
  const std::string padding(500, 'x');
  int n = 0;
  // A line here is 519 bytes plus the digits of n, so counting 520 never overstates what was
  // written. At least three times the limit goes in while two files may hold twice the limit, so
  // old entries must have been dropped.
  for (std::uintmax_t written = 0; written < 3 * kLimit; written += 520)
    ASSERT_TRUE(journal.Append(Json{{"n", n++}, {"pad", padding}}));
  EXPECT_LE(fs::file_size(file) + fs::file_size(journal.PreviousFile()), 2 * kLimit);
  // The previous file holds the older entries, so it is read first and the joined list runs from
  // oldest to newest.
  std::vector<std::string> kept = Lines(journal.PreviousFile());
  for (const std::string& line : Lines(file)) kept.push_back(line);
  ASSERT_FALSE(kept.empty());
  // Counting up from the first kept number finds a gap or a repeat, also where one file hands over
  // to the next, and parsing fails on a line that was cut. After the loop the count is one past
  // the last kept entry, as n is one past the last written.
  int expected = Json::parse(kept.front())["n"].get<int>();
  EXPECT_GT(expected, 0) << "the oldest entries are gone";
  for (const std::string& line : kept) EXPECT_EQ(Json::parse(line)["n"], expected++) << line;
  EXPECT_EQ(expected, n) << "the newest entry is the last line";
}

struct Obstacle {
  const char* name;
  std::function<void(const fs::path& file)> put;  // makes the file unwritable
  std::string reason;                             // part of the warning
};

// For each obstacle the same journal object is used before and after it is cleared away, to show
// that one failure does not stop later writes.
TEST_F(JsonLinesJournalTest, AFailedWriteWarnsOnceDropsTheEntryAndTheNextOneTriesAgain) {
  const fs::path folder = file.parent_path();
  // Lies outside the journal's folder, so clearing that folder between rows leaves it alone. If a
  // write followed the link to it, its content would no longer be just "kept".
  const fs::path victim = data.At("victim");
  std::ofstream(victim) << "kept\n";
  const auto refused = [](const fs::path& path, const char* kind, const char* expected) {
    return path.string() + " is " + kind + ", not " + expected +
           "; nothing is read, written or moved through it";
  };
  // For obstacles at the file's own path: a link or a pipe can only be made in a folder that
  // exists. The inner lambda copies put, since the function passed in is a temporary that is gone
  // by the time the loop calls the result.
  const auto inFolder = [](const std::function<void(const fs::path&)>& put) {
    return [put](const fs::path& f) {
      fs::create_directories(f.parent_path());
      put(f);
    };
  };
  // Several of these would let a careless write seem to work or hang. The link "." leads to the
  // scratch folder, a real folder, so a check that follows links would accept it. A write through
  // the link to /dev/null would succeed and lose the entry. Opening a pipe for writing waits until
  // someone reads it.
  const std::vector<Obstacle> obstacles = {
      {"a folder where the file goes", [](const fs::path& f) { fs::create_directories(f); },
       refused(file, "a folder", "a regular file")},
      {"a file where the folder goes",
       [](const fs::path& f) { std::ofstream(f.parent_path()) << "x"; },
       "cannot make its folder: " + refused(folder, "a regular file", "a folder")},
      {"a link where the folder goes",
       [](const fs::path& f) { fs::create_directory_symlink(".", f.parent_path()); },
       "cannot make its folder: " + refused(folder, "a symbolic link", "a folder")},
      {"a link to a file where the file goes",
       inFolder([&victim](const fs::path& f) { fs::create_symlink(victim, f); }),
       refused(file, "a symbolic link", "a regular file")},
      {"a link to a device where the file goes",
       inFolder([](const fs::path& f) { fs::create_symlink("/dev/null", f); }),
       refused(file, "a symbolic link", "a regular file")},
      {"a pipe where the file goes, with nobody reading it",
       inFolder([](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }),
       refused(file, "a pipe", "a regular file")},
  };
  for (const Obstacle& obstacle : obstacles) {
    SCOPED_TRACE(obstacle.name);
    LogLines().Clear();
    // Removes a link itself and not what it points to, so the row before leaves nothing behind and
    // the victim stays.
    fs::remove_all(folder);
    obstacle.put(file);
    JsonLinesJournal journal(file);
    EXPECT_FALSE(journal.Append(Entry(1)));
    ASSERT_EQ(LogLines().Entries().size(), 1u);
    EXPECT_EQ(LogLines().Entries()[0].level, engine::LogLevel::Warning);
    EXPECT_THAT(LogLines().Entries()[0].message,
                HasSubstr("JsonLinesJournal:: Failed to write to " + file.string()));
    EXPECT_THAT(LogLines().Entries()[0].message, HasSubstr(obstacle.reason));
    EXPECT_THAT(Lines(victim), ElementsAre("kept"));

    // Takes the folder away along with the obstacle, so the next append has to make it again.
    fs::remove_all(folder);
    EXPECT_TRUE(journal.Append(Entry(2)));
    EXPECT_THAT(Lines(file), ElementsAre(R"({"n": 2})")) << "the dropped entry stays dropped";
    EXPECT_EQ(LogLines().Entries().size(), 1u);
  }
}

TEST_F(JsonLinesJournalTest, ALineThatDoesNotFitWhollyIsTakenBackAsOnAFullDisk) {
  ASSERT_TRUE(JsonLinesJournal(file).Append(Entry(1)));
  {
    // The file holds 9 bytes, so the limit is 13 and just the first 4 bytes of the new line, {"n",
    // can be written. The limit ends with this block, before the later append that must succeed.
    const testsupport::FileSizeLimit full(fs::file_size(file) + 4);
    JsonLinesJournal journal(file);
    EXPECT_FALSE(journal.Append(Entry(2)));
    EXPECT_THAT(LogLines().Entries().back().message, HasSubstr("only part of the line fit"));
  }
  // Were the 4 bytes left in place, the next entry would be joined to them as {"n"{"n": 3} and
  // neither could be parsed.
  EXPECT_THAT(Lines(file), ElementsAre(R"({"n": 1})"));
  EXPECT_TRUE(JsonLinesJournal(file).Append(Entry(3)));
  EXPECT_THAT(Lines(file), ElementsAre(R"({"n": 1})", R"({"n": 3})"));
}

// A journal cut off in its last line, as a power cut or a full disk leaves it.
struct CutOffCase {
  const char* name;
  std::string before;   // the file's bytes at open
  std::string after;    // the same once the first entry is appended
  std::string damaged;  // what "<file>.damaged" then holds; empty: no such file
};

TEST_F(JsonLinesJournalTest, TheFirstWriteCutsAnUnfinishedLastLineOffIntoADamagedFile) {
  const std::string line1 = "{\"n\": 1}\n", line2 = "{\"n\": 2}\n";
  const std::string next = "{\"n\": 9}\n";
  const std::string longFragment(10000, 'x');  // longer than one look back from the end
  // What is cut off is whatever follows the last line end. In the last row the empty line before
  // the long run has its end, so it counts as whole and stays.
  const std::vector<CutOffCase> cases = {
      {"whole lines stay", line1 + line2, line1 + line2 + next, ""},
      {"an empty file", "", next, ""},
      {"a fragment after whole lines", line1 + line2 + "{\"n\": 3", line1 + line2 + next,
       "{\"n\": 3"},
      {"a fragment alone", "{\"ev", next, "{\"ev"},
      {"a long fragment", line1 + longFragment, line1 + next, longFragment},
      {"a line end inside a long line", line1 + "\n" + longFragment, line1 + "\n" + next,
       longFragment},
  };
  const fs::path damaged = file.string() + ".damaged";
  for (const CutOffCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Also removes the damaged file of the row before; left there, it would send the next fragment
    // to a file with a number.
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << c.before;
    LogLines().Clear();
    JsonLinesJournal journal(file);
    ASSERT_TRUE(journal.Append(Entry(9)));
    ASSERT_TRUE(journal.Append(Entry(9)));
    // The expected bytes in the table already hold the first entry, so one more line stands for
    // the second.
    EXPECT_EQ(Bytes(file), c.after + next) << "only the first write looks back";
    if (c.damaged.empty()) {
      EXPECT_FALSE(fs::exists(damaged));
      EXPECT_TRUE(LogLines().Entries().empty());
      continue;
    }
    EXPECT_EQ(Bytes(damaged), c.damaged);
    ASSERT_EQ(LogLines().Entries().size(), 1u);
    EXPECT_EQ(LogLines().Entries()[0].level, engine::LogLevel::Warning);
    // The size is that of the fragment alone: 7 bytes for {"n": 3.
    EXPECT_EQ(LogLines().Entries()[0].message,
              "JsonLinesJournal:: " + file.string() + " ended in a cut-off line; its " +
                  std::to_string(c.damaged.size()) + " bytes were moved to " + damaged.string());
  }
}

TEST_F(JsonLinesJournalTest, ASecondDamagedTailIsKeptBesideTheFirst) {
  fs::create_directories(file.parent_path());
  // A new journal is made in each pass because one that has already written does not look back
  // again. The second fragment lands after the first pass's whole line, which therefore stays.
  for (const char* fragment : {"{\"a", "{\"b"}) {
    std::ofstream(file, std::ios::app | std::ios::binary) << fragment;
    ASSERT_TRUE(JsonLinesJournal(file).Append(Entry(1)));
  }
  EXPECT_EQ(Bytes(file.string() + ".damaged"), "{\"a");
  EXPECT_EQ(Bytes(file.string() + ".damaged.2"), "{\"b");
  EXPECT_THAT(Lines(file), ElementsAre(R"({"n": 1})", R"({"n": 1})"));
}

TEST_F(JsonLinesJournalTest, SyncsWhatWasWrittenWhenAskedAndWhenTheApplicationPauses) {
  JsonLinesJournal journal(file);
  EXPECT_TRUE(journal.Sync()) << "nothing written, nothing to sync";
  ASSERT_TRUE(journal.Append(Entry(1)));
  EXPECT_TRUE(journal.Sync());

  // Once synced, nothing is looked at again until the next entry.
  fs::remove(file);
  // With a folder in the file's place, a sync that opened the path would fail and warn, so a quiet
  // success shows that it was not touched.
  fs::create_directory(file);
  EXPECT_TRUE(journal.Sync());
  EXPECT_TRUE(LogLines().Entries().empty());

  fs::remove(file);
  ASSERT_TRUE(journal.Append(Entry(2)));
  // Entry 2 is written but not yet synced when the folder takes its place, so the pause has
  // something to sync and cannot do it.
  fs::remove(file);
  fs::create_directory(file);
  engine::Application::NotifyPause(true);
  ASSERT_EQ(LogLines().Entries().size(), 1u);
  EXPECT_EQ(LogLines().Entries()[0].message,
            "JsonLinesJournal:: Failed to sync " + file.string() + " (" + file.string() +
                " is a folder, not a regular file; nothing is read, written or moved through "
                "it); its last entries may not survive a power cut");
  engine::Application::NotifyPause(false);
  // The folder is still in the way, so a sync that tried the path on resuming would have warned
  // again.
  EXPECT_EQ(LogLines().Entries().size(), 1u) << "resuming does not sync";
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
  // Takes away the empty folder, so entry 3 goes into a new file.
  fs::remove(file);
  EXPECT_TRUE(journal.Append(Entry(3)));
  // The good write of entry 3 does not clear the flag; the file alone, with its one whole line,
  // would not show that entry 2 is missing.
  EXPECT_TRUE(journal.WriteFailed());
}

}  // namespace
