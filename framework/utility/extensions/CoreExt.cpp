/*
 * Stateless helpers for text, paths, random numbers, rounding and packing two integers into one.
 * The path and whole-word functions build on the private helpers at the top, which work on views
 * into the caller's text and copy nothing but the views.
 */
#include "framework/utility/extensions/CoreExt.h"

#include <cctype>
#include <cmath>
#include <filesystem>

namespace Utility {
namespace {

constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

// Empty parts are kept: "a//b" gives "a", "" and "b", and an empty path gives one empty part, so
// the result is never empty. The parts point into path and must not outlive it.
std::vector<std::string_view> SplitAtSlash(std::string_view path) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash - start));
    if (slash == std::string_view::npos) return parts;
    start = slash + 1;
  }
}

// Requires at <= text.size(), since the unsigned subtraction would wrap otherwise. The bytes go
// through unsigned char because std::tolower is undefined for negative values other than EOF.
bool EqualsAt(std::string_view text, std::size_t at, std::string_view word, bool ignoreCase) {
  if (text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const auto a = static_cast<unsigned char>(text[at + i]);
    const auto b = static_cast<unsigned char>(word[i]);
    if (ignoreCase ? std::tolower(a) != std::tolower(b) : a != b) return false;
  }
  return true;
}

// The pattern's look-behind, (?<!<sprite>[^<]*), which std::regex cannot express: a match is
// inside an opening sprite tag's text when the last '<' before it starts "<sprite>".
bool FollowsOpenSpriteTag(std::string_view text, std::size_t matchStart, bool ignoreCase) {
  constexpr std::string_view kOpenTag = "<sprite>";
  // A match at 0 has nothing before it, and matchStart - 1 would wrap round and search the whole
  // text.
  const std::size_t lastOpen =
      matchStart == 0 ? std::string_view::npos : text.rfind('<', matchStart - 1);
  // The tag must be complete before the match: in "<sprite>coin" the word "coin" starts at 8 and 0
  // + 8 <= 8 holds, while the word "sprite" at 1 is not counted as inside.
  return lastOpen != std::string_view::npos && lastOpen + kOpenTag.size() <= matchStart &&
         EqualsAt(text, lastOpen, kOpenTag, ignoreCase);
}

}  // namespace

std::string CoreExt::ToLowerFirstChar(std::string input) {
  if (!input.empty() && std::isupper(static_cast<unsigned char>(input[0])))
    input[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(input[0])));
  return input;
}

std::string CoreExt::ToUpperFirstChar(std::string input) {
  if (!input.empty() && std::islower(static_cast<unsigned char>(input[0])))
    input[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(input[0])));
  return input;
}

// Maps the draw linearly onto the range: a draw of 0.25 between 2 and 6 gives 3.
double CoreExt::NextDouble(CRandom& random, double minValue, double maxValue) {
  return minValue + random.NextDouble() * (maxValue - minValue);
}

// An empty string counts as all letters, as all_of is true for an empty range.
bool CoreExt::IsAllLetters(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

std::optional<std::string> CoreExt::GetRightPartOfPath(std::string_view path,
                                                       std::string_view startAfterPart,
                                                       bool exclude) {
  const std::vector<std::string_view> parts = SplitAtSlash(path);
  const auto found = std::find(parts.begin(), parts.end(), startAfterPart);
  if (found == parts.end()) return std::nullopt;
  // With exclude the joined text starts after the found part, otherwise with it. For
  // "Assets/Art/Tree.png" and "Assets", excluding gives "Art". If nothing remains between first
  // and end, the result is an empty string, unlike the nullopt for a part that was not found.
  std::size_t first = static_cast<std::size_t>(found - parts.begin()) + (exclude ? 1 : 0);
  std::size_t end = parts.size();
  if (!parts.back().ends_with(kSeparator)) --end;  // the last part is normally a file name
  std::string joined;
  for (std::size_t i = first; i < end; ++i) {
    if (i > first) joined += kSeparator;
    joined += parts[i];
  }
  return joined;
}

std::string CoreExt::ReplaceWholeWord(const std::string& original, const std::string& wordToFind,
                                      const std::string& replacement,
                                      std::regex_constants::syntax_option_type regexOptions) {
  // wordToFind is inserted as regex text, so its metacharacters stay active. The look-ahead
  // rejects a word whose next tag is a closing sprite tag.
  const std::regex pattern("\\b" + wordToFind + "\\b(?![^<]*</sprite>)", regexOptions);
  const bool ignoreCase = (regexOptions & std::regex::icase) != 0;
  std::string result;
  std::size_t copiedUpTo = 0;
  for (auto it = std::sregex_iterator(original.begin(), original.end(), pattern);
       it != std::sregex_iterator(); ++it) {
    const auto start = static_cast<std::size_t>(it->position());
    // copiedUpTo is left alone here, so the skipped word is copied unchanged by the next append.
    if (FollowsOpenSpriteTag(original, start, ignoreCase)) continue;
    result.append(original, copiedUpTo, start - copiedUpTo);
    // format expands references such as $& in the replacement.
    result += it->format(replacement);
    copiedUpTo = start + static_cast<std::size_t>(it->length());
  }
  result.append(original, copiedUpTo);
  return result;
}

// Cuts towards zero instead of rounding: 1.239 with 2 digits becomes 1.23, and -1.239 becomes
// -1.23.
float CoreExt::Truncate(float value, int digits) {
  const double scale = std::pow(10.0, digits);
  return static_cast<float>(std::trunc(scale * value) / scale);
}

// a fills the low half and b the high half. Going through uint32_t prevents sign extension: a = -1
// and b = 2 give 0x00000002FFFFFFFF, where a directly widened -1 would overwrite b's bits.
std::uint64_t CoreExt::PackWith(std::int32_t a, std::int32_t b) {
  return std::uint64_t{static_cast<std::uint32_t>(a)} |
         (std::uint64_t{static_cast<std::uint32_t>(b)} << 32);
}

// Reverses PackWith: the narrowing cast keeps the low 32 bits for a, and the shift brings down b.
void CoreExt::Unpack(std::uint64_t value, std::int32_t& a, std::int32_t& b) {
  a = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  b = static_cast<std::int32_t>(static_cast<std::uint32_t>(value >> 32));
}

}  // namespace Utility
