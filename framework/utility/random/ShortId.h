#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Utility {

// Short random text ids drawn from a character pool (by default the 50 letters of Smalls and
// Bigs: no i, no Z). Ids are random, not reproducible, unless SetSeed is called. Safe to call
// from several threads: every use of the shared state takes the one lock.
class ShortId {
 public:
  ShortId() = delete;

  // Exactly `length` characters from the pool, plus the digits and "-_" when asked.
  // A length below 7 is refused with std::invalid_argument.
  static std::string Generate(bool useNumbers, bool useSpecial, int length);
  static std::string Generate(bool useNumbers, bool useSpecial);  // length 7 to 14
  static std::string Generate(int length);                        // letters and specials

  // Replaces the pool by `characters` without their white space (duplicates stay). Empty or
  // only white space: std::invalid_argument; fewer than 20 left: std::logic_error. A refused
  // call changes nothing.
  static void SetCharacters(std::string_view characters);

  static void SetSeed(std::int32_t seed);
  static void Reset();  // a fresh time-seeded generator and the default pool

  static constexpr std::string_view Bigs = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  static constexpr std::string_view Smalls = "abcdefghjlkmnopqrstuvwxyz";
  static constexpr std::string_view Numbers = "0123456789";
  static constexpr std::string_view Specials = "-_";
};

}  // namespace Utility
