#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/core/Weak.h"
#include "framework/utility/random/CRandom.h"

namespace Utility {

// Extension operations on the language's basic types: texts, paths, lists, numbers, flags.
// Texts are byte strings; "letter", "upper case" and "white space" mean ASCII ones.
class CoreExt {
 public:
  CoreExt() = delete;

  // Disposes every present entry, in list order; the list keeps its entries. Entries are
  // values with Dispose() (subscriptions) or pointers to such.
  template <class List>
  static void SafeDispose(List& subs) {
    for (auto& entry : subs) {
      if constexpr (requires { entry->Dispose(); }) {
        if (entry) entry->Dispose();
      } else {
        entry.Dispose();
      }
    }
  }

  static std::string ToLowerFirstChar(std::string input);
  static std::string ToUpperFirstChar(std::string input);

  static double NextDouble(CRandom& random, double minValue, double maxValue);

  static bool IsAllLetters(std::string_view s);  // true for empty text
  static bool NullEmpty(std::string_view value) { return value.empty(); }

  // The directory part of a "/"-separated path from the part named startAfterPart on (or
  // after it, with exclude), joined with the platform's separator; the last part is left out
  // unless it ends with the separator. With '/': "a/b/c/file.txt" after "b" gives "b/c", or "c"
  // with exclude. nullopt when no part is startAfterPart.
  static std::optional<std::string> GetRightPartOfPath(std::string_view path,
                                                       std::string_view startAfterPart,
                                                       bool exclude);

  // Replaces every whole-word match of the pattern wordToFind (a regular expression, not
  // escaped) that does not stand inside a <sprite>...</sprite> pair.
  static std::string ReplaceWholeWord(
      const std::string& original, const std::string& wordToFind, const std::string& replacement,
      std::regex_constants::syntax_option_type regexOptions = std::regex::ECMAScript);

  // Keeps the distinct entries in first-seen order, dropping absent or destroyed ones when
  // removeNullRefs. Without removeNullRefs, in editing, when entries were removed and none of
  // the kept ones is absent, one absent entry is appended: a free slot for the editor.
  template <class T>
  static void RemoveDuplicates(std::vector<engine::Weak<T>>& list, bool removeNullRefs,
                               bool editorEditing) {
    const std::size_t count = list.size();
    std::vector<engine::Weak<T>> kept;
    std::unordered_set<std::uint64_t> seen;
    bool keptAbsent = false;
    for (const auto& entry : list) {
      const bool absent = !entry;
      if (absent && removeNullRefs) continue;
      const engine::ObjectId id = entry.Id();
      if (!seen.insert((std::uint64_t{id.index} << 32) | id.generation).second) continue;
      keptAbsent = keptAbsent || absent;
      kept.push_back(entry);
    }
    list = std::move(kept);
    if (!removeNullRefs && editorEditing && list.size() != count && !keptAbsent)
      list.emplace_back();
  }

  // Removes every absent entry (null pointers, destroyed weak references); true if any went.
  template <class List>
  static bool RemoveNullEntries(List& list) {
    return std::erase_if(list, [](const auto& entry) { return !entry; }) > 0;
  }

  // Toward zero, to `digits` decimal places, in double precision: Truncate(1.239f, 2) is 1.23.
  static float Truncate(float value, int digits);

  // a in the low 32 bits, b in the high 32 bits.
  static std::uint64_t PackWith(std::int32_t a, std::int32_t b);
  static void Unpack(std::uint64_t value, std::int32_t& a, std::int32_t& b);

  // Whether lhs has every flag of rhs, both read as integers of the enumeration's own width.
  template <class TEnum>
  requires std::is_enum_v<TEnum>
  static bool HasFlagUnsafe(TEnum lhs, TEnum rhs) {
    using Bits = std::make_unsigned_t<std::underlying_type_t<TEnum>>;
    const auto flags = static_cast<Bits>(rhs);
    return (static_cast<Bits>(lhs) & flags) == flags;
  }
};

}  // namespace Utility
