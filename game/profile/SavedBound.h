#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string_view>

// The range of one saved number that the game plays with (the table is beside the format, in
// PlayerData.h), and the arithmetic that keeps a value there: a sum past an end stops at that
// end, so no sum on a saved number overflows, whatever the record holds.
class SavedBound {
 public:
  std::string_view field;  // as the save tool names it: "RateUsData.RateUsLevels"
  std::int64_t least = 0;
  std::int64_t most = 0;

  constexpr bool Holds(std::int64_t value) const { return value >= least && value <= most; }
  constexpr std::int64_t Clamp(std::int64_t value) const { return std::clamp(value, least, most); }

  // value + change, held within the bound. Int is the member's own type; every bound of the
  // table fits the type of its member.
  template <std::integral Int>
  constexpr Int Add(Int value, std::int64_t change) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(static_cast<std::int64_t>(value), change, &sum))
      return static_cast<Int>(change > 0 ? most : least);
    return static_cast<Int>(Clamp(sum));
  }
};
