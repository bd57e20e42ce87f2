/*
 * Parses a JSON text, changes the value at one randomly picked place and writes the document back.
 * MutateJsonValue drives this: CollectPlaces lists a pointer to every value, Change alters the
 * picked one with the help of EdgeValue and Nested, and the new text replaces the old only once it
 * has passed the size and depth limits. The random choices are drawn from the caller's generator,
 * so its state decides the outcome.
 */
#include "tests/fuzz/JsonMutation.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace {

using Json = nlohmann::json;
using Pointer = Json::json_pointer;

// Writing a document back recurses once per level; deeper ones are left to byte mutations.
constexpr int kMaxDepthToRewrite = 2000;

// Works on the raw text, so it can run before anything is parsed. It keeps the deepest point, not
// the sum: [[1],{"a":[]}] gives 3.
int Depth(const std::string& text) {
  int depth = 0, deepest = 0;
  for (char c : text) {
    if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
    if (c == ']' || c == '}') --depth;
  }
  return deepest;
}

// Adds `at` before its children, so the root comes first and the list is never empty: {"a":[1,2]}
// gives the root, /a, /a/0 and /a/1.
void CollectPlaces(const Json& json, const Pointer& at, std::vector<Pointer>& places) {
  places.push_back(at);
  if (json.is_array())
    for (std::size_t i = 0; i < json.size(); ++i) CollectPlaces(json[i], at / i, places);
  else if (json.is_object())
    for (const auto& [key, value] : json.items()) CollectPlaces(value, at / key, places);
}

// Values that sit at the edges of what numbers, strings and colours can hold.
Json EdgeValue(std::minstd_rand& random) {
  switch (random() % 22) {
    case 0:
      return 0;
    case 1:
      return -1;
    case 2:
      return 1e300;
    case 3:
      return -1e300;
    case 4:
      return 4e38;  // past a float
    case 5:
      return 1e-320;
    case 6:
      // Widened to 64 bits before the 1 is added; in 32 bits the sum would overflow. The result,
      // 2147483648, is one past an int.
      return std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    case 7:
      return std::int64_t(std::numeric_limits<std::int32_t>::min()) - 1;
    case 8:
      return std::numeric_limits<std::uint64_t>::max();
    case 9:
      return std::numeric_limits<std::int64_t>::min();
    case 10:
      return 0.5;
    case 11:
      return "";
    case 12:
      return std::string(std::size_t(1) << (random() % 16), 'x');
    case 13:
      return "#GGGGGG";
    case 14:
      return "#FFFFFF";
    case 15:
      return "\xc3\xa9\x7f~/\n";
    case 16:
      return true;
    case 17:
      return nullptr;
    case 18:
      return Json::array();
    case 19:
      return Json::object();
    case 20:
      return 1000000;
    default:
      return 2147483647;
  }
}

// Two levels around 1 give {"a":{"a":1}} or [[1]].
Json Nested(Json inner, std::size_t levels, bool asObjects) {
  for (std::size_t i = 0; i < levels; ++i)
    inner = asObjects ? Json{{"a", std::move(inner)}} : Json::array({std::move(inner)});
  return inner;
}

// How many bytes `json` takes written compact.
std::size_t Size(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace).size();
}

// `room` is what the document may still grow by, so that repeats and copies stay small.
void Change(Json& document, Json& value, const Pointer& at, std::size_t room,
            std::minstd_rand& random, const std::vector<Pointer>& places) {
  // A key can only be removed through the object that holds it; the root has no such parent.
  Json* parent = at.empty() ? nullptr : &document[at.parent_pointer()];
  switch (random() % 9) {
    case 0:
    case 1:
      value = EdgeValue(random);
      return;
    case 2:
      if (value.is_number()) {
        const double factors[] = {-1.0, 1e6, 1e-6, 0.0, 1.5};
        value = value.get<double>() * factors[random() % 5];
        return;
      }
      if (value.is_string()) {
        value = value.get<std::string>() + (random() % 2 ? "x" : std::string(1, char(random())));
        return;
      }
      value = Json::array({value});
      return;
    case 3:  // an array level is two bytes, an object level six
      // With 60 bytes of room this adds 1 to 10 levels. With none it still adds one, and the size
      // check in MutateJsonValue decides.
      value = Nested(value,
                     1 + random() % std::max<std::size_t>(1, std::min<std::size_t>(1500, room / 6)),
                     random() % 2 == 0);
      return;
    case 4: {  // another place's value, of some other shape
      const Json& other = document[places[random() % places.size()]];
      // Copied in full before the old value goes, as `other` may lie inside `value` or contain it.
      if (Size(other) <= room) value = Json(other);
      return;
    }
    case 5:
      if (parent && parent->is_object()) {
        // `value` refers to nothing after this, so the case must end here.
        parent->erase(at.back());
        return;
      }
      [[fallthrough]];
    case 6:
      if (value.is_object()) {
        value[random() % 2 ? "unknownKey" : std::string(1, char('a' + random() % 26))] =
            EdgeValue(random);
        return;
      }
      [[fallthrough]];
    case 7:
      if (value.is_array() && !value.empty()) {
        // A copy, since push_back may move the array's elements. The 1 added to its size below is
        // for the comma.
        const Json element = value[random() % value.size()];
        const std::size_t most = room / (Size(element) + 1);
        const std::size_t copies = std::min(most, random() % 3 == 0 ? 1 + random() % 200 : 1);
        for (std::size_t i = 0; i < copies; ++i) value.push_back(element);
        return;
      }
      [[fallthrough]];
    default:
      if (value.is_array()) {
        if (random() % 2 && !value.empty())
          value.erase(value.begin() + std::ptrdiff_t(random() % value.size()));
        else
          value = Json::array();
        return;
      }
      value = EdgeValue(random);
  }
}

}  // namespace

bool MutateJsonValue(std::string& text, std::size_t room, std::minstd_rand& random) {
  if (Depth(text) > kMaxDepthToRewrite) return false;
  Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) return false;
  std::vector<Pointer> places;
  CollectPlaces(document, Pointer(), places);
  const Pointer at = places[random() % places.size()];
  Change(document, document[at], at, room > text.size() ? room - text.size() : 0, random, places);
  // Bytes that are no UTF-8 are written as U+FFFD; byte mutations bring in the raw ones.
  std::string changed =
      document.dump(random() % 2 ? 2 : -1, ' ', false, Json::error_handler_t::replace);
  // Indentation or an already deep place can break a limit that Change kept to: 1500 new levels at
  // depth 600 make 2100.
  if (changed.size() > room || Depth(changed) > kMaxDepthToRewrite) return false;
  text = std::move(changed);
  return true;
}
