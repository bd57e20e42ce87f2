/*
 * Pins the byte layout of a saved player record and how decoding treats input that is short,
 * padded, damaged or from another release. A record is one member-count byte, nine members at
 * fixed offsets and a list of bodies last, so it takes 59 bytes without bodies and 4 more for each
 * body. DistinctRecord supplies a sample, LittleEndianAt reads bytes without using the decoder,
 * and FailureOf turns a refusal into its text. The decoding cases mostly serialize a record, then
 * cut or edit its bytes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/profile/PlayerData.h"
#include "game/profile/SaveDataError.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using ::testing::HasSubstr;

// Every field set to a value whose bytes are distinct, so any offset or width slip shows.
PlayerData DistinctRecord() {
  PlayerData record;
  // Stored low byte first, this becomes 01 02 03 04, so a swapped byte order shows as well.
  record.Version = 0x04030201;
  record.CurrentLevel = 0x08070605;
  record.ProgressLevel = 0x0C0B0A09;
  record.PreviousLevelPlayed = 0x14131211;
  record.SoftCurrency = 0x2827262524232221;
  // Flags have no distinct bytes to give, so neighbours get opposite values and a swap of the two
  // is noticed.
  record.VibroDisabled = true;
  record.SoundDisabled = false;
  record.RateUsData = {.RateUsDeniedCompletely = true,
                       .RateUsFirstCancel = false,
                       .RateUsSecondCancel = true,
                       .RateUsLevels = 0x34333231,
                       .RateUsSessionsPlayed = 0x38373635,
                       .LastCancelTime = 0x4847464544434241};
  record.TotalSessionsPlayed = 0x54535251;
  // The negative entry checks that the sign survives; two entries bring the record to 59 + 8 = 67
  // bytes.
  record.Bodies = std::vector<std::int32_t>{5, -2};
  return record;
}

// Four-byte values go through int32_t to get their sign back: FE FF FF FF is gathered as
// 4294967294 and returned as -2. One-byte values come back unsigned.
std::int64_t LittleEndianAt(const Bytes& bytes, std::size_t offset, std::size_t width) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < width; ++i) value |= std::uint64_t{bytes[offset + i]} << (8 * i);
  return width == 4 ? static_cast<std::int32_t>(value) : static_cast<std::int64_t>(value);
}

std::string FailureOf(const Bytes& bytes) {
  try {
    PlayerData::Deserialize(bytes);
  } catch (const SaveDataError& e) {
    return e.what();
  }
  // Holds none of the texts the cases look for, so input that decodes by mistake fails the
  // comparison and says why.
  return "(decoded without failure)";
}

TEST(PlayerDataEncoding, NewRecordIs59BytesWithNoList) {
  const Bytes bytes = PlayerData::Serialize(PlayerData());
  ASSERT_EQ(bytes.size(), 59u);
  EXPECT_EQ(bytes[0], 10);
  for (std::size_t i = 1; i <= 54; ++i) EXPECT_EQ(bytes[i], 0) << "byte " << i;
  // The last four bytes are the list count, -1, which stands for no list at all; a count of 0 is
  // an empty list.
  for (std::size_t i = 55; i <= 58; ++i) EXPECT_EQ(bytes[i], 0xFF) << "byte " << i;
}

TEST(PlayerDataEncoding, VersionOneWithThreeBodiesIs71Bytes) {
  PlayerData record;
  record.Version = 1;
  record.Bodies = std::vector<std::int32_t>{0, 0, 0};
  Bytes expected(71, 0);
  expected[0] = 10;
  expected[1] = 1;
  // Low byte of the list count; the three zero entries follow from byte 59, which makes 59 + 3 * 4
  // = 71 bytes.
  expected[55] = 3;
  EXPECT_EQ(PlayerData::Serialize(record), expected);
}

TEST(PlayerDataEncoding, EveryMemberSitsAtItsOffset) {
  const Bytes bytes = PlayerData::Serialize(DistinctRecord());
  ASSERT_EQ(bytes.size(), 59u + 2 * 4);
  struct Slot {
    std::size_t offset, width;
    std::int64_t value;
  };
  // The stored order is not the order of assignment in DistinctRecord: PreviousLevelPlayed sits at
  // 51, behind TotalSessionsPlayed. RateUsData fills 23 to 46, with padding at 26 and at 35 to 38
  // that is written as zero. The list count is at 55 and its entries start at 59.
  const Slot slots[] = {
      {1, 4, 0x04030201},  {5, 4, 0x08070605},
      {9, 4, 0x0C0B0A09},  {13, 8, 0x2827262524232221},
      {21, 1, 1},          {22, 1, 0},
      {23, 1, 1},          {24, 1, 0},
      {25, 1, 1},          {26, 1, 0},
      {27, 4, 0x34333231}, {31, 4, 0x38373635},
      {35, 4, 0},          {39, 8, 0x4847464544434241},
      {47, 4, 0x54535251}, {51, 4, 0x14131211},
      {55, 4, 2},          {59, 4, 5},
      {63, 4, -2},
  };
  for (const Slot& s : slots)
    EXPECT_EQ(LittleEndianAt(bytes, s.offset, s.width), s.value) << "offset " << s.offset;
}

TEST(PlayerDataEncoding, NoRecordIsTheSingleByte255) {
  EXPECT_EQ(PlayerData::Serialize(std::nullopt), Bytes{255});
}

TEST(PlayerDataDecoding, RoundTripsEveryField) {
  for (const PlayerData& record : {PlayerData(), DistinctRecord()}) {
    const auto decoded = PlayerData::Deserialize(PlayerData::Serialize(record));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, record);
  }
  // A list that is set but empty must not come back as unset, since the profile treats an unset
  // list as one still to be filled.
  PlayerData empty;
  empty.Bodies.emplace();
  EXPECT_EQ(PlayerData::Deserialize(PlayerData::Serialize(empty))->Bodies,
            std::vector<std::int32_t>{});
}

TEST(PlayerDataDecoding, NoRecordByteGivesNothingWhateverFollows) {
  EXPECT_FALSE(PlayerData::Deserialize(Bytes{255}).has_value());
  // The bytes behind the 255 are not looked at, so even a short, broken tail is no failure.
  EXPECT_FALSE(PlayerData::Deserialize(Bytes{255, 10, 1, 2}).has_value());
}

TEST(PlayerDataDecoding, NineMembersFromAnEarlierReleaseLeaveBodiesUnset) {
  Bytes bytes = PlayerData::Serialize(DistinctRecord());
  // Byte 55 is where the list count starts, so this drops the tenth member whole, and the count
  // byte is lowered to match.
  bytes.resize(55);
  bytes[0] = 9;
  PlayerData expected = DistinctRecord();
  expected.Bodies.reset();
  EXPECT_EQ(PlayerData::Deserialize(bytes), expected);
}

TEST(PlayerDataDecoding, ThreeMembersKeepNewValuesForTheRest) {
  Bytes bytes = PlayerData::Serialize(DistinctRecord());
  // One count byte and three members of 4 bytes: 1 + 3 * 4 = 13.
  bytes.resize(13);
  bytes[0] = 3;
  PlayerData expected;
  expected.Version = 0x04030201;
  expected.CurrentLevel = 0x08070605;
  expected.ProgressLevel = 0x0C0B0A09;
  EXPECT_EQ(PlayerData::Deserialize(bytes), expected);
  // With a count of zero no member is read, and the result equals a new record.
  EXPECT_EQ(PlayerData::Deserialize(Bytes{0}), PlayerData());
}

TEST(PlayerDataDecoding, CountsFrom11To254AreRefusedNamingExpectedAndFound) {
  // Stops at 254 because 255 means "no record" and is accepted.
  for (int count = 11; count <= 254; ++count) {
    Bytes bytes = PlayerData::Serialize(PlayerData());
    bytes[0] = static_cast<std::uint8_t>(count);
    const std::string message = FailureOf(bytes);
    EXPECT_THAT(message, HasSubstr("expected 10")) << count;
    EXPECT_THAT(message, HasSubstr("found " + std::to_string(count))) << count;
  }
}

TEST(PlayerDataDecoding, BytesAfterTheRecordAreIgnored) {
  const Bytes exact = PlayerData::Serialize(DistinctRecord());
  Bytes padded = exact;
  padded.insert(padded.end(), {1, 2, 3, 4, 5, 0xFF});
  EXPECT_EQ(PlayerData::Deserialize(padded), PlayerData::Deserialize(exact));
}

TEST(PlayerDataDecoding, EveryCutOffRecordIsRefused) {
  const Bytes full = PlayerData::Serialize(DistinctRecord());
  // Covers lengths 0 to 66 of the 67-byte record, so cuts between members, inside a member and
  // inside the list are all tried. The reported end must be the length of the input.
  for (std::size_t length = 0; length < full.size(); ++length) {
    const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_THAT(FailureOf(cut), HasSubstr("input ends at byte " + std::to_string(length)))
        << "length " << length;
  }
}

TEST(PlayerDataDecoding, CutOffMessageNamesTheMember) {
  const Bytes full = PlayerData::Serialize(DistinctRecord());
  // Byte 30 lies inside RateUsData, which spans 23 to 46. The message gives the start and full
  // size of that member, not the field within it where the bytes ran out.
  EXPECT_EQ(FailureOf(Bytes(full.begin(), full.begin() + 30)),
            "PlayerData member 6 (RateUsData) needs 24 bytes at offset 23, but the input ends "
            "at byte 30");
}

TEST(PlayerDataDecoding, ListCountBeyondTheBytesLeftIsRefused) {
  // 2^30 levels are 2^32 bytes, which a 32-bit size wraps round to 0.
  for (const std::int32_t count : {1'000'000, 1 << 30, 0x7FFFFFFF}) {
    Bytes bytes = PlayerData::Serialize(PlayerData());
    // Writes the count low byte first over the -1 of the new record: 1 << 30 becomes 00 00 00 40.
    for (std::size_t i = 0; i < 4; ++i) bytes[55 + i] = static_cast<std::uint8_t>(count >> (8 * i));
    bytes.insert(bytes.end(), 8, 0);  // two levels' worth, far short of the count
    EXPECT_EQ(FailureOf(bytes), "PlayerData member 9 (Bodies) needs " + std::to_string(count) +
                                    " elements of 4 bytes at offset 59, but the input ends at "
                                    "byte 67");
  }
}

TEST(PlayerDataDecoding, NegativeListCountOtherThanMinusOneIsRefused) {
  Bytes bytes = PlayerData::Serialize(PlayerData());
  // The count of a new record is FF FF FF FF, or -1; lowering its first byte makes it -2.
  bytes[55] = 0xFE;  // -2
  EXPECT_THAT(FailureOf(bytes), HasSubstr("list count -2"));
}

TEST(PlayerDataDecoding, AnyNonZeroByteIsTrueAndPaddingIsIgnored) {
  Bytes bytes = PlayerData::Serialize(PlayerData());
  bytes[21] = 0x7F;  // VibroDisabled
  bytes[24] = 2;     // RateUsFirstCancel
  bytes[26] = 0xAA;  // padding
  // The second padding gap, ahead of LastCancelTime; if it leaked into that field, the comparison
  // below would fail.
  for (std::size_t i = 35; i <= 38; ++i) bytes[i] = 0xBB;
  const auto decoded = PlayerData::Deserialize(bytes);
  ASSERT_TRUE(decoded.has_value());
  PlayerData expected;
  expected.VibroDisabled = true;
  expected.RateUsData.RateUsFirstCancel = true;
  EXPECT_EQ(*decoded, expected);
}

}  // namespace
