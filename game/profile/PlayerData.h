#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/profile/RateUsData.h"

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

  static constexpr int kMemberCount = 10;
  static constexpr std::uint8_t kNoRecord = 255;  // count byte of a file holding no record

  // No record (nullopt) encodes as the single byte 255.
  static std::vector<std::uint8_t> Serialize(const std::optional<PlayerData>& record);
  // Reads one record and ignores any bytes after it; nullopt for the no-record byte.
  // Throws SaveDataError for a count above 10, input cut off inside a member, or a list
  // count that is below -1 or larger than the bytes left (checked before allocating).
  static std::optional<PlayerData> Deserialize(std::span<const std::uint8_t> bytes);

  friend bool operator==(const PlayerData&, const PlayerData&) = default;
};
