/*
 * Checks the two ways a player's record is judged: its values against their limits, and a save
 * file against the values the profile holds. Both give a list of messages that is empty when
 * nothing is wrong. The cases start from one sound record and spoil one thing at a time, so a
 * failing check must answer with exactly one message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/monkey/ProfileChecks.h"
#include "game/profile/PlayerProfile.h"
#include "tests/support/ScratchFolder.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The expected messages below quote these numbers, as in "(0 to 6)" and "(1 to 4)", so a change
// here must be made there too.
constexpr ProfileLimits kLimits{.maxBodyLevel = 6, .maxBodies = 4};

// The bodies sit on both ends of the level range, 6 and 0, so the limits are shown to be
// inclusive. Fields not set here keep their defaults, which must also pass.
PlayerData Sound() {
  PlayerData record;
  record.Version = PlayerProfile::AppVersion;
  record.Bodies = std::vector<std::int32_t>{6, 0, 2};
  return record;
}

TEST(RecordProblemsTest, ASoundRecordAndOneWithoutAListHaveNone) {
  EXPECT_THAT(RecordProblems(Sound(), kLimits), IsEmpty());
  // A missing list is accepted, while a list that is present but empty breaks the lower limit of
  // 1, as the "empty" case shows.
  PlayerData noList = Sound();
  noList.Bodies.reset();
  noList.CurrentLevel = -1;  // the catalogue picks the next level
  EXPECT_THAT(RecordProblems(noList, kLimits), IsEmpty());
}

// `what` becomes the end of the test's name, so it must be unique and hold only letters and
// digits.
struct Broken {
  const char* what;
  std::function<void(PlayerData&)> breakIt;
  const char* problem;
};

class RecordProblemsOf : public ::testing::TestWithParam<Broken> {};

TEST_P(RecordProblemsOf, AValueOutsideItsLimitIsNamedWithIt) {
  PlayerData record = Sound();
  GetParam().breakIt(record);
  EXPECT_THAT(RecordProblems(record, kLimits), ElementsAre(GetParam().problem));
}

// The lambdas dereference Bodies unchecked, relying on the three entries Sound() gives. "crowd"
// uses five bodies of the valid level 1, so only the count is reported.
INSTANTIATE_TEST_SUITE_P(
    EachLimit, RecordProblemsOf,
    ::testing::Values(
        Broken{"version", [](PlayerData& r) { r.Version = 0; }, "Version is 0 (the game's is 1)"},
        Broken{"level", [](PlayerData& r) { r.CurrentLevel = -2; },
               "CurrentLevel is -2 (-1 to 1000000)"},
        Broken{"progress", [](PlayerData& r) { r.ProgressLevel = -1; },
               "ProgressLevel is -1 (0 to 1000000)"},
        Broken{"coins", [](PlayerData& r) { r.SoftCurrency = -5; },
               "SoftCurrency is -5 (0 to 1000000000000000)"},
        Broken{"riches", [](PlayerData& r) { r.SoftCurrency = 1'000'000'000'000'001; },
               "SoftCurrency is 1000000000000001 (0 to 1000000000000000)"},
        Broken{"sessions", [](PlayerData& r) { r.TotalSessionsPlayed = -1; },
               "TotalSessionsPlayed is -1 (0 to 1000000000)"},
        Broken{"cancel", [](PlayerData& r) { r.RateUsData.LastCancelTime = -1; },
               "RateUsData.LastCancelTime is -1 (0 to 253402300799)"},
        Broken{"empty", [](PlayerData& r) { r.Bodies->clear(); }, "Bodies holds 0 (1 to 4)"},
        Broken{"crowd", [](PlayerData& r) { r.Bodies->assign(5, 1); }, "Bodies holds 5 (1 to 4)"},
        Broken{"strong", [](PlayerData& r) { (*r.Bodies)[1] = 7; }, "Bodies[1] is 7 (0 to 6)"},
        Broken{"weak", [](PlayerData& r) { (*r.Bodies)[2] = -1; }, "Bodies[2] is -1 (0 to 6)"}),
    [](const ::testing::TestParamInfo<Broken>& param) { return std::string(param.param.what); });

class SaveProblemsTest : public ::testing::Test {
 protected:
  // The file name is the same for each call, so a returned path must be used before the next Save.
  std::filesystem::path Save(const std::vector<std::uint8_t>& bytes) const {
    _folder.Write("PlayerData.dat", bytes);
    return _folder.At("PlayerData.dat");
  }

  testsupport::ScratchFolder _folder{"knockline-monkey-checks"};
};

TEST_F(SaveProblemsTest, TheSaveMustDecodeToTheProfilesValues) {
  const std::vector<std::uint8_t> bytes = PlayerData::Serialize(Sound());
  EXPECT_THAT(SaveProblems(Save(bytes), Sound()), IsEmpty());

  PlayerData other = Sound();
  other.SoftCurrency = 1;
  EXPECT_THAT(SaveProblems(Save(bytes), other),
              ElementsAre(HasSubstr("does not hold the values the profile has")));
  // One byte short, the record is cut off and fails to decode; the lone kNoRecord byte below gets
  // a message of its own instead.
  EXPECT_THAT(SaveProblems(Save({bytes.begin(), bytes.end() - 1}), Sound()),
              ElementsAre(HasSubstr("does not decode")));
  EXPECT_THAT(SaveProblems(Save({PlayerData::kNoRecord}), Sound()),
              ElementsAre(HasSubstr("holds no record")));
  EXPECT_THAT(SaveProblems(_folder.At("missing"), Sound()),
              ElementsAre(HasSubstr("does not decode: cannot open")));
}

}  // namespace
