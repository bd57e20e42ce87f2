/*
 * Turns a "Field=value" text into a checked change of one member of a PlayerData. Apply splits the
 * text, finds the name in kFields and calls that row's setter, which parses the value and stores
 * it. Bad input ends in an std::invalid_argument thrown before the store, so the record keeps what
 * it had. Nothing is remembered between calls, so when a field is assigned twice the later value
 * stays.
 */
#include "app/save/FieldAssignment.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

// Being noreturn lets ParseBool end in a call to this without a return value.
[[noreturn]] void Refuse(std::string_view field, std::string_view value,
                         std::string_view expected) {
  throw std::invalid_argument(std::string(field) + "=" + std::string(value) + ": expected " +
                              std::string(expected));
}

// Any value of the member's type: for members the game does not bound.
template <class Int>
constexpr SavedBound kAnyValue{"", std::numeric_limits<Int>::min(),
                               std::numeric_limits<Int>::max()};

// A saved body's level; the top one has a model in the content, which the game checks.
constexpr SavedBound kBodyLevel{"Bodies", 0, std::numeric_limits<std::int32_t>::max()};

// Parses the whole text or refuses it. from_chars skips no spaces and takes no plus sign, so " 5"
// and "+5" fail.
template <class Int>
Int ParseInt(std::string_view field, std::string_view value,
             const SavedBound& bound = kAnyValue<Int>) {
  Int parsed = 0;
  const char* end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, parsed);
  // "12x" parses as 12 but stops before the x, so stop != end refuses it. A number too large for
  // Int comes back as an error, not as a wrapped value.
  if (value.empty() || error != std::errc() || stop != end || !bound.Holds(parsed))
    Refuse(field, value,
           "a whole number from " + std::to_string(bound.least) + " to " +
               std::to_string(bound.most) + (bound.field.empty() ? "" : ", the game's bound"));
  return parsed;
}

bool ParseBool(std::string_view field, std::string_view value) {
  if (value == "true" || value == "1") return true;
  if (value == "false" || value == "0") return false;
  Refuse(field, value, "true, false, 1 or 0");
}

// Gives an empty optional for "none" and otherwise a list of at least one level. "3,2,2" is cut at
// each comma into 3, 2 and 2, and the last piece, with no comma after it, ends the loop.
std::optional<std::vector<std::int32_t>> ParseBodies(std::string_view field,
                                                     std::string_view value) {
  if (value == "none") return std::nullopt;
  // Without this the loop would not run and an empty list would be returned.
  if (value.empty())
    Refuse(field, value, "at least one level (a squad of no body cannot play), or none");
  std::vector<std::int32_t> levels;
  std::string_view rest = value;
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    // With no comma left, substr up to npos takes all of the rest. An empty piece, as in "3,,2",
    // is refused by ParseInt.
    levels.push_back(ParseInt<std::int32_t>(field, rest.substr(0, comma), kBodyLevel));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
    // After "3," nothing is left, and the loop would otherwise end and accept it as "3".
    if (rest.empty()) Refuse(field, value, "a level after every comma");
  }
  return levels;
}

using Setter = void (*)(PlayerData&, std::string_view field, std::string_view value);

// The setter is a plain function pointer, so the lambdas in the table can capture nothing and get
// the record, name and value as arguments.
struct Field {
  std::string_view name;
  Setter set;
};

// A member can be set only if it has a row here, and the same rows supply the names in the unknown
// field error. The Int given to ParseInt decides the range that can be parsed before the bound is
// applied, so the 64-bit values need std::int64_t.
constexpr Field kFields[] = {
    {"Version", [](PlayerData& d, auto f, auto v) { d.Version = ParseInt<std::int32_t>(f, v); }},
    {"CurrentLevel",
     [](PlayerData& d, auto f, auto v) {
       d.CurrentLevel = ParseInt<std::int32_t>(f, v, PlayerDataBounds::CurrentLevel);
     }},
    {"ProgressLevel",
     [](PlayerData& d, auto f, auto v) {
       d.ProgressLevel = ParseInt<std::int32_t>(f, v, PlayerDataBounds::ProgressLevel);
     }},
    {"PreviousLevelPlayed",
     [](PlayerData& d, auto f, auto v) {
       d.PreviousLevelPlayed = ParseInt<std::int32_t>(f, v, PlayerDataBounds::PreviousLevelPlayed);
     }},
    {"SoftCurrency",
     [](PlayerData& d, auto f, auto v) {
       d.SoftCurrency = ParseInt<std::int64_t>(f, v, PlayerDataBounds::SoftCurrency);
     }},
    {"VibroDisabled", [](PlayerData& d, auto f, auto v) { d.VibroDisabled = ParseBool(f, v); }},
    {"SoundDisabled", [](PlayerData& d, auto f, auto v) { d.SoundDisabled = ParseBool(f, v); }},
    {"RateUsData.RateUsDeniedCompletely",
     [](PlayerData& d, auto f, auto v) { d.RateUsData.RateUsDeniedCompletely = ParseBool(f, v); }},
    {"RateUsData.RateUsFirstCancel",
     [](PlayerData& d, auto f, auto v) { d.RateUsData.RateUsFirstCancel = ParseBool(f, v); }},
    {"RateUsData.RateUsSecondCancel",
     [](PlayerData& d, auto f, auto v) { d.RateUsData.RateUsSecondCancel = ParseBool(f, v); }},
    {"RateUsData.RateUsLevels",
     [](PlayerData& d, auto f, auto v) {
       d.RateUsData.RateUsLevels = ParseInt<std::int32_t>(f, v, PlayerDataBounds::RateUsLevels);
     }},
    {"RateUsData.RateUsSessionsPlayed",
     [](PlayerData& d, auto f, auto v) {
       d.RateUsData.RateUsSessionsPlayed =
           ParseInt<std::int32_t>(f, v, PlayerDataBounds::RateUsSessionsPlayed);
     }},
    {"RateUsData.LastCancelTime",
     [](PlayerData& d, auto f, auto v) {
       d.RateUsData.LastCancelTime = ParseInt<std::int64_t>(f, v, PlayerDataBounds::LastCancelTime);
     }},
    {"TotalSessionsPlayed",
     [](PlayerData& d, auto f, auto v) {
       d.TotalSessionsPlayed = ParseInt<std::int32_t>(f, v, PlayerDataBounds::TotalSessionsPlayed);
     }},
    {"Bodies", [](PlayerData& d, auto f, auto v) { d.Bodies = ParseBodies(f, v); }},
};

std::string FieldNames() {
  std::string names;
  for (const Field& field : kFields) names += (names.empty() ? "" : ", ") + std::string(field.name);
  return names;
}

}  // namespace

// Only the part before the first equals sign is looked at. "Bodies=3,2" is an assignment, while
// "=5", "saves/a=b" and "Level2=5" are not, because of the empty name, the slash and the digit.
bool FieldAssignment::LooksLikeAssignment(std::string_view text) {
  const std::size_t equals = text.find('=');
  if (equals == 0 || equals == std::string_view::npos) return false;
  return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(equals), [](char c) {
    // The cast is needed because isalpha is undefined for negative values, which a plain char may
    // hold for bytes outside ASCII.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '.';
  });
}

void FieldAssignment::Apply(PlayerData& record, std::string_view assignment) {
  // The first equals sign splits the text, so "Bodies=3=2" has the value "3=2", which the setter
  // then refuses.
  const std::size_t equals = assignment.find('=');
  if (equals == std::string_view::npos)
    throw std::invalid_argument("\"" + std::string(assignment) +
                                "\" is not of the form Field=value");
  const std::string_view name = assignment.substr(0, equals);
  const std::string_view value = assignment.substr(equals + 1);
  // Names must match exactly, including case and the "RateUsData." prefix of nested fields.
  const auto* field = std::find_if(std::begin(kFields), std::end(kFields),
                                   [&](const Field& f) { return f.name == name; });
  if (field == std::end(kFields))
    throw std::invalid_argument("unknown field \"" + std::string(name) +
                                "\"; fields: " + FieldNames());
  field->set(record, name, value);
}
