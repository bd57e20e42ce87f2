#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/profile/RateUsData.h"
#include "game/profile/SavedBound.h"

// The player's whole progress: one record, owned by the profile and stored as one file.
//
// Encoding (little-endian, no alignment): a member count byte (10, or 255 for "no record"
// and nothing after it), the members by member number (Version, CurrentLevel, ProgressLevel,
// SoftCurrency, VibroDisabled, SoundDisabled, RateUsData as its 24-byte block,
// TotalSessionsPlayed, PreviousLevelPlayed: 54 bytes), then Bodies as an int32 count (-1 for
// no list) and that many int32 levels. A new record takes 59 bytes, with n bodies 59 + 4n.
// Member numbers are fixed and differ from declaration order (PreviousLevelPlayed is member 8).
// Files from earlier releases carry fewer members and still load. Serialize and Deserialize
// are the record's whole registration with the serializer: nothing is looked up at run time.
class PlayerData {
 public:
  std::int32_t Version = 0;       // the profile sets it to its AppVersion after every load
  std::int32_t CurrentLevel = 0;  // -1: the catalogue driver picks the next level
  std::int32_t ProgressLevel = 0;
  std::int32_t PreviousLevelPlayed = 0;
  std::int64_t SoftCurrency = 0;  // coins, never negative
  bool VibroDisabled = false;
  bool SoundDisabled = false;
  ::RateUsData RateUsData;
  std::int32_t TotalSessionsPlayed = 0;
  std::optional<std::vector<std::int32_t>> Bodies;  // body levels; none until first read

  // The squad of a new profile, given when the record has no list (or only an unplayable one).
  static std::vector<std::int32_t> NewSquad() { return {0, 0, 0}; }

  static constexpr int kMemberCount = 10;
  static constexpr std::uint8_t kNoRecord = 255;  // count byte of a file holding no record

  // No record (nullopt) encodes as the single byte 255.
  static std::vector<std::uint8_t> Serialize(const std::optional<PlayerData>& record);
  // Reads one record and ignores any bytes after it; nullopt for the no-record byte.
  // Throws SaveDataError for a count above 10, input cut off inside a member, or a list
  // count that is below -1 or larger than the bytes left (checked before allocating).
  static std::optional<PlayerData> Deserialize(std::span<const std::uint8_t> bytes);

  // Brings every member of PlayerDataBounds into its bound, nearest end, and keeps the rest.
  // One text per member it changed: "Saved SoftCurrency 9223372036854775807 is above its
  // bound 1000000000000000; using 1000000000000000". Empty for a record the game can play.
  std::vector<std::string> KeepInBounds();

  friend bool operator==(const PlayerData&, const PlayerData&) = default;
};

// What the game plays with. The encoding holds any int32 or int64, but the game adds to these
// members and shows them, so a loaded record is brought into these bounds, `knockline-save set`
// refuses values outside them, and every sum on them goes through SavedBound::Add.
//   levels: a million. A level takes some 20 s; that is seven months of play without a break,
//     and every level number shown or reported (index + 1, + 2) stays far from int32's end.
//   coins: 10^15. Rewards are tens a level, so no player gets near it; a balance this size
//     is exact in the wallet's count-up, which runs in float and truncates to int64 (a float
//     near 2^63 does not fit int64).
//   counters: a billion loads or completed levels, room below int32's end for every + 1.
//   time: Unix seconds from 1970 to the end of 9999; now - LastCancelTime cannot overflow.
// Version is not bounded: the profile sets it after every load. The squad (Bodies) is bounded
// by the content, so the squad spawner keeps it (PlayerContainer): at least one body, each of a
// level that has a model, and no more than the lobby has places (the weakest leave).
namespace PlayerDataBounds {
inline constexpr std::int64_t kMostLevel = 1'000'000;
inline constexpr std::int64_t kMostCount = 1'000'000'000;
// -1: the catalogue driver picks the next level.
inline constexpr SavedBound CurrentLevel{"CurrentLevel", -1, kMostLevel};
inline constexpr SavedBound ProgressLevel{"ProgressLevel", 0, kMostLevel};
inline constexpr SavedBound PreviousLevelPlayed{"PreviousLevelPlayed", -1, kMostLevel};
inline constexpr SavedBound SoftCurrency{"SoftCurrency", 0, 1'000'000'000'000'000};
inline constexpr SavedBound RateUsLevels{"RateUsData.RateUsLevels", 0, kMostCount};
inline constexpr SavedBound RateUsSessionsPlayed{"RateUsData.RateUsSessionsPlayed", 0, kMostCount};
inline constexpr SavedBound LastCancelTime{"RateUsData.LastCancelTime", 0, 253'402'300'799};
inline constexpr SavedBound TotalSessionsPlayed{"TotalSessionsPlayed", 0, kMostCount};
}  // namespace PlayerDataBounds
