/*
 * Converts single JSON values to scalars, vectors and colours, and tracks which keys an object may
 * have. The templates in the header call ReadScalar for a leaf, then CheckRange for numbers, and
 * assign only when both agree. A refusal is reported at the value's pointer and reading goes on,
 * so one pass can gather many problems. JsonValue and FieldReader refer to the document without
 * owning it, so it must outlive them.
 */
#include "game/content/FieldReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/content/ContentText.h"

namespace {

// Lists are shown by their length and objects by their kind, which keeps a message short however
// much they hold.
std::string Shown(const nlohmann::json& json) {
  switch (json.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return json.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::string:
      return "the string " + QuoteText(json.get_ref<const std::string&>());
    case nlohmann::json::value_t::array:
      return "a list of " + std::to_string(json.size());
    case nlohmann::json::value_t::object:
      return "an object";
    default:
      return "the number " + json.dump();
  }
}

// sRGB as written in colour pickers to the linear values lighting works in.
float Linear(int srgb) {
  // The curve is linear near black and a power above it: 128 gives c = 0.502 and a result of about
  // 0.216.
  const float c = float(srgb) / 255.f;
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reports a value of the wrong type; false, for the readers to return.
bool Wrong(const JsonValue& value, std::string_view expected) {
  value.ReportType(expected);
  return false;
}

}  // namespace

void JsonValue::ReportType(std::string_view expected) const {
  Report("expected " + std::string(expected) + ", found " + Shown(json));
}

JsonValue JsonValue::Element(std::size_t index) const {
  // Indexing a const array past its end is undefined, so a bad index yields the value itself. Both
  // arms are lvalues: the result refers to the document's node, not to a temporary copy.
  return {json.is_array() && index < json.size() ? json[index] : json, JsonPointer(pointer, index),
          file};
}

bool ReadScalar(const JsonValue& value, bool& target) {
  if (!value.json.is_boolean()) return Wrong(value, "true or false");
  target = value.json.get<bool>();
  return true;
}

bool ReadScalar(const JsonValue& value, int& target) {
  // 3.0 is stored as a floating number and refused. The limits are compared as doubles, which hold
  // them exactly, before get<int> could narrow a value like 3000000000.
  const bool whole = value.json.is_number_integer();
  if (!whole || value.json.get<double>() < std::numeric_limits<std::int32_t>::min() ||
      value.json.get<double>() > std::numeric_limits<std::int32_t>::max())
    return Wrong(value, "a whole number");
  target = value.json.get<int>();
  return true;
}

bool ReadScalar(const JsonValue& value, float& target) {
  if (!value.json.is_number()) return Wrong(value, "a number");
  const double number = value.json.get<double>();
  // 1e39 is a valid double beyond any float, so the test must come before the cast.
  if (std::abs(number) > std::numeric_limits<float>::max())
    return Wrong(value, "a number of a float's size");
  target = float(number);
  return true;
}

bool ReadScalar(const JsonValue& value, std::string& target) {
  if (!value.json.is_string()) return Wrong(value, "a string");
  const auto& text = value.json.get_ref<const std::string&>();
  // Not quoted: the text may be a secret, and its length says enough.
  if (const std::size_t length = CountCharacters(text); length > kShownCharacters) {
    value.Report("is " + std::to_string(length) + " characters long; a text here holds at most " +
                 std::to_string(kShownCharacters));
    return false;
  }
  target = text;
  return true;
}

bool ReadScalar(const JsonValue& value, glm::vec3& target) {
  if (!value.json.is_array() || value.json.size() != 3)
    return Wrong(value, "a list of 3 numbers [x, y, z]");
  glm::vec3 read = target;
  bool ok = true;
  // ReadScalar stands before && so that the remaining axes are still read and reported after one
  // fails; the copy keeps target from being half written.
  for (std::size_t i = 0; i < 3; ++i) ok = ReadScalar(value.Element(i), read[int(i)]) && ok;
  if (ok) target = read;
  return ok;
}

bool ReadScalar(const JsonValue& value, glm::vec4& target) {
  const std::string expected = "a colour like \"#3A7BD5\" or \"#3A7BD580\"";
  if (!value.json.is_string()) return Wrong(value, expected);
  const auto& text = value.json.get_ref<const std::string&>();
  const bool shaped =
      (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
      std::all_of(text.begin() + 1, text.end(), [](char c) { return HexDigit(c) >= 0; });
  if (!shaped) return Wrong(value, expected);
  // The shape test rules out HexDigit's -1 here. "3A" gives 3 * 16 + 10 = 58.
  auto channel = [&text](std::size_t at) {
    return HexDigit(text[at]) * 16 + HexDigit(text[at + 1]);
  };
  // Alpha is a plain share, not an sRGB value: "80" gives 128 / 255, about 0.502. Six digits mean
  // opaque.
  target = {Linear(channel(1)), Linear(channel(3)), Linear(channel(5)),
            text.size() == 9 ? float(channel(7)) / 255.f : 1.f};
  return true;
}

bool content_detail::CheckRange(const JsonValue& value, double number, const Range& range) {
  if (range.Contains(number)) return true;
  value.Report("must be " + range.Text() + ", not " + FormatNumber(number));
  return false;
}

// A value that is not an object is reported here once; Required and RejectUnknownKeys then stay
// quiet about its keys.
FieldReader::FieldReader(const JsonValue& object) : _object(object) {
  if (!object.json.is_object()) object.ReportType("an object");
}

const nlohmann::json* FieldReader::Find(std::string_view key) const {
  if (!_object.json.is_object()) return nullptr;
  const auto found = _object.json.find(key);
  return found == _object.json.end() ? nullptr : &*found;
}

// Must run after Describe: _known fills up as Optional and Required are called, for absent keys
// too, and before that every key would count as unknown.
void FieldReader::RejectUnknownKeys() const {
  if (!_object.json.is_object()) return;
  for (const auto& [key, ignored] : _object.json.items()) {
    if (std::find(_known.begin(), _known.end(), key) != _known.end()) continue;
    std::string known;
    for (const std::string& name : _known) known += (known.empty() ? "" : ", ") + name;
    _object.file.Report(JsonPointer(_object.pointer, key),
                        "unknown key (the keys here are: " + known + ")");
  }
}
