/*
 * Checks the JSON line a level record is stored as, both ways: writing gives an exact text that
 * reads back as an equal record, and a malformed line raises LevelRecordError with a reason naming
 * what is wrong. The bad lines are cut off after the faulty field, so they also fix that the fault
 * is reported ahead of the fields missing after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/bot/LevelRecord.h"

namespace {

using ::testing::HasSubstr;

// The fractions, 5.25, 0.75 and 17.5, are exact in binary, so the round trip can be compared with
// plain equality.
LevelRecord Example() {
  return {.level = 2,
          .stage = "warm-up",
          .canMerge = true,
          .squadIn = {2, 1},
          .squadOut = {2, 1, 2, 3},
          .rows = 3,
          .rowsBroken = 2,
          .recruited = 2,
          .feverSeconds = 5.25,
          .progress = 0.75,
          .result = "win",
          .coins = 55,
          .seconds = 17.5};
}

TEST(LevelRecordTest, ALineReadsBackAsTheRecordItWasWrittenFrom) {
  const std::string line = ToJsonLine(Example());
  // Comparing the whole text also fixes the order of the keys and the absence of spaces.
  EXPECT_EQ(line,
            "{\"level\":2,\"stage\":\"warm-up\",\"canMerge\":true,\"squadIn\":[2,1],"
            "\"squadOut\":[2,1,2,3],"
            "\"rows\":3,\"rowsBroken\":2,\"recruited\":2,\"feverSeconds\":5.25,\"progress\":0.75,"
            "\"result\":\"win\",\"coins\":55,\"seconds\":17.5}");
  EXPECT_EQ(ParseLevelRecord(line), Example());
}

struct BadLine {
  const char* name;
  const char* line;
  const char* reason;
  friend void PrintTo(const BadLine& c, std::ostream* os) { *os << c.name; }
};

class LevelRecordBadLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(LevelRecordBadLineTest, IsRefusedWithTheReason) {
  try {
    ParseLevelRecord(GetParam().line);
    // Without this a line that parses would pass the test unnoticed, since the reason is checked
    // in the handler alone.
    FAIL() << "accepted " << GetParam().line;
  } catch (const LevelRecordError& e) {
    EXPECT_THAT(e.what(), HasSubstr(GetParam().reason));
  }
}

// The cases go from the outside in: text that is no JSON, JSON that is no object, a missing field,
// then fields of the wrong type. A 1 is not taken for true, and one text entry spoils a whole
// squad list.
INSTANTIATE_TEST_SUITE_P(
    Lines, LevelRecordBadLineTest,
    ::testing::Values(
        BadLine{"CutShort", "{\"level\":2,", "not JSON"},
        BadLine{"AList", "[1,2]", "not a JSON object"},
        BadLine{"NoStage", "{\"level\":2}", "no \"stage\""},
        BadLine{"LevelAsText", "{\"level\":\"two\",\"stage\":\"a\"}", "\"level\" is not a number"},
        BadLine{"MergeAsNumber", "{\"level\":1,\"stage\":\"a\",\"canMerge\":1}",
                "\"canMerge\" is not true or false"},
        BadLine{"SquadWithText",
                "{\"level\":1,\"stage\":\"a\",\"canMerge\":false,\"squadIn\":[1,\"x\"]}",
                "\"squadIn\" is not a list of whole numbers"}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
