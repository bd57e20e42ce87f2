#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/content/ContentFile.h"
#include "game/content/JsonPointer.h"
#include "game/content/Range.h"

// The one place where content JSON becomes typed values. A def's fields are listed once, in a
// specialisation of Fields<T>:
//
//   template <> struct Fields<GateDef> {
//     static void Describe(FieldReader& r, GateDef& d) {
//       r.Required("kind", d.kind);
//       r.Required("z", d.z, Above(0));
//       r.Optional("size", d.size, AboveAndAtMost(0, 50));
//     }
//   };
//
// The Describe functions are where content's bounds are stated: every number gets the range in
// which the game stays playable (a designer's extremes, generous), every list its length, and
// every text holds at most kShownCharacters. Numbers placed against other content (a gate on
// its track, an enemy's level against the models) are checked against that content instead.
//
// Reading checks each value's type (and range), reports what is wrong at the value's JSON
// pointer, and leaves the target at its default then; a key that no Describe names is an
// error. Enumerations are read by name through EnumNames<E>, sets of flags as lists of names
// through FlagNames<E>. Colours (glm::vec4) are written "#RRGGBB" or "#RRGGBBAA" in sRGB, as
// in any paint program, and read as the renderer's linear values.

class FieldReader;

template <class T>
struct Fields;  // static void Describe(FieldReader&, T&)

template <class E>
struct EnumNames;  // static constexpr std::array<std::pair<std::string_view, E>, N> kNames

template <class E>
struct FlagNames;  // the same, for an enumeration of bit flags combined with |

// One JSON value on its way into a def: the value, where it stands, where problems go.
struct JsonValue {
  const nlohmann::json& json;
  std::string pointer;
  ContentFile& file;

  void Report(const std::string& reason) const { file.Report(pointer, reason); }
  // "expected <what>, found <a description of the value>".
  void ReportType(std::string_view expected) const;
  // An element of this array value; the index must lie in it.
  JsonValue Element(std::size_t index) const;
};

// Scalars: true when the value was read; a wrong type is reported and leaves the target.
bool ReadScalar(const JsonValue& value, bool& target);
bool ReadScalar(const JsonValue& value, int& target);
bool ReadScalar(const JsonValue& value, float& target);
bool ReadScalar(const JsonValue& value, std::string& target);
bool ReadScalar(const JsonValue& value, glm::vec3& target);
bool ReadScalar(const JsonValue& value, glm::vec4& target);  // a colour

// The name of an enumeration value as written in content; empty when it has none.
template <class E>
std::string_view EnumName(E value) {
  for (const auto& [name, known] : EnumNames<E>::kNames)
    if (known == value) return name;
  return {};
}

// "one of "A", "B", "C"", for the names of a table.
template <class Names>
std::string OneOf(const Names& names) {
  std::string text;
  for (const auto& [name, known] : names)
    text += (text.empty() ? "one of \"" : ", \"") + std::string(name) + "\"";
  return text;
}

namespace content_detail {

template <class T>
concept Described = requires(FieldReader& reader, T& target) {
  Fields<T>::Describe(reader, target);
};
template <class T>
concept Flags = requires {
  FlagNames<T>::kNames;
};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

// True when the number (each axis of the vector) lies in the range; reports it otherwise.
bool CheckRange(const JsonValue& value, double number, const Range& range);
inline bool CheckRange(const JsonValue& value, glm::vec3 v, const Range& range) {
  bool inside = true;
  for (int i = 0; i < 3; ++i)
    inside = CheckRange(value.Element(std::size_t(i)), v[i], range) && inside;
  return inside;
}

// The value of the name the JSON string holds, from a table of names; reports anything else.
template <class Names>
auto FindName(const JsonValue& value, const Names& names)
    -> std::optional<typename Names::value_type::second_type> {
  if (value.json.is_string())
    for (const auto& [name, known] : names)
      if (value.json.template get_ref<const std::string&>() == name) return known;
  value.ReportType(OneOf(names));
  return std::nullopt;
}

}  // namespace content_detail

// Lists hold at most this many elements unless their field says otherwise: more than a
// designer places by hand, and the bound keeps every check over a list short.
constexpr std::size_t kMaxListElements = 64;

// Reads one value of any supported type into the target; the range applies to numbers, to
// each axis of a vector and to each element of a list. A list longer than `maxElements` is
// reported, and its first `maxElements` are read.
template <class T>
void Read(const JsonValue& value, T& target, const Range& range = {},
          std::size_t maxElements = kMaxListElements);

// Reads the keys of one JSON object into a def's fields.
class FieldReader {
 public:
  // Reports a value that is not an object; its fields then all keep their defaults.
  explicit FieldReader(const JsonValue& object);

  // A key that may be left out: the target keeps its default then.
  template <class T>
  void Optional(std::string_view key, T& target, const Range& range = {},
                std::size_t maxElements = kMaxListElements) {
    _known.emplace_back(key);
    if (const nlohmann::json* found = Find(key))
      Read(Member(key, *found), target, range, maxElements);
  }
  // A key that must be there.
  template <class T>
  void Required(std::string_view key, T& target, const Range& range = {},
                std::size_t maxElements = kMaxListElements) {
    Optional(key, target, range, maxElements);
    if (_object.json.is_object() && !Find(key))
      _object.file.Report(JsonPointer(_object.pointer, key), "missing; this key is required");
  }

  // Reports each key of the object that no Optional or Required named.
  void RejectUnknownKeys() const;

 private:
  const nlohmann::json* Find(std::string_view key) const;
  JsonValue Member(std::string_view key, const nlohmann::json& json) const {
    return {json, JsonPointer(_object.pointer, key), _object.file};
  }

  JsonValue _object;
  std::vector<std::string> _known;
};

template <class T>
void Read(const JsonValue& value, T& target, const Range& range, std::size_t maxElements) {
  using namespace content_detail;
  if constexpr (Described<T>) {
    FieldReader reader(value);
    Fields<T>::Describe(reader, target);
    reader.RejectUnknownKeys();
  } else if constexpr (Flags<T>) {
    if (!value.json.is_array()) return value.ReportType("a list of names");
    std::underlying_type_t<T> flags{};
    for (std::size_t i = 0; i < value.json.size(); ++i)
      if (const auto flag = FindName(value.Element(i), FlagNames<T>::kNames))
        flags |= static_cast<std::underlying_type_t<T>>(*flag);
    target = static_cast<T>(flags);
  } else if constexpr (std::is_enum_v<T>) {
    if (const auto known = FindName(value, EnumNames<T>::kNames)) target = *known;
  } else if constexpr (IsVector<T>::value) {
    if (!value.json.is_array()) return value.ReportType("a list");
    if (value.json.size() > maxElements)
      value.Report("lists " + std::to_string(value.json.size()) + "; a list here holds at most " +
                   std::to_string(maxElements));
    T list(std::min(value.json.size(), maxElements));
    for (std::size_t i = 0; i < list.size(); ++i) Read(value.Element(i), list[i], range);
    target = std::move(list);
  } else if constexpr (IsArray<T>::value) {
    const std::string expected = "a list of " + std::to_string(target.size());
    if (!value.json.is_array() || value.json.size() != target.size())
      return value.ReportType(expected);
    for (std::size_t i = 0; i < target.size(); ++i) Read(value.Element(i), target[i], range);
  } else {
    T read = target;
    if (!ReadScalar(value, read)) return;
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, glm::vec3>)
      if (!CheckRange(value, read, range)) return;
    target = std::move(read);
  }
}
