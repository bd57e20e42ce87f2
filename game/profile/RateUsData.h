#pragma once

#include <cstddef>
#include <cstdint>

class ByteReader;
class ByteWriter;

// The rate-us prompt's saved state, a plain value copied on every read and write. A new one
// is all zero.
struct RateUsData {
  bool RateUsDeniedCompletely = false;  // the player has rated: no automatic prompt follows
  bool RateUsFirstCancel = false;
  bool RateUsSecondCancel = false;
  std::int32_t RateUsLevels = 0;          // compared with the prompt's thresholds
  std::int32_t RateUsSessionsPlayed = 0;  // level loads so far
  std::int64_t LastCancelTime = 0;        // seconds since 1970-01-01 UTC

  // Encoded as one fixed block, padding included: bools at 0-2, RateUsLevels at 4,
  // RateUsSessionsPlayed at 8, LastCancelTime at 16. Writers zero the padding, readers skip it.
  static constexpr std::size_t kEncodedSize = 24;
  void Write(ByteWriter& writer) const;
  static RateUsData Read(ByteReader& reader);  // throws SaveDataError when the block is cut off

  friend bool operator==(const RateUsData&, const RateUsData&) = default;
};
