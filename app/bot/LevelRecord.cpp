/*
 * Converts a level record to a single line of JSON and back. The ordered JSON type writes the keys
 * in the order listed, while reading looks each one up by name, so their order does not matter
 * there and unknown keys are ignored. A key added or renamed in one direction has to change in the
 * other as well.
 */
#include "app/bot/LevelRecord.h"

#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/core/FloatText.h"

namespace {

using Json = nlohmann::ordered_json;

// Game seconds and fractions are floats: their shortest decimal keeps the lines short and the
// same on every machine.
Json Short(double v) { return engine::FloatText(static_cast<float>(v)).Shortened(); }

// Turns both ways a field can fail into a LevelRecordError that names the key: a missing one reads
// as no "rows", one of the wrong type as "rows" is not a number.
template <class T>
T Field(const Json& line, const char* key) {
  const auto found = line.find(key);
  if (found == line.end()) throw LevelRecordError(std::string("no \"") + key + "\"");
  try {
    return found->get<T>();
  } catch (const Json::exception&) {
    // The last case serves int, 64-bit and double fields alike; a field of a new kind needs its
    // own case here, or it is reported as a number.
    throw LevelRecordError(std::string("\"") + key + "\" is not " +
                           (std::is_same_v<T, std::string>        ? "a text"
                            : std::is_same_v<T, std::vector<int>> ? "a list of whole numbers"
                            : std::is_same_v<T, bool>             ? "true or false"
                                                                  : "a number"));
  }
}

}  // namespace

// A progress of 0.61 that came from a float is held as about 0.6100000143 in the double; Short
// takes it back to float and writes 0.61.
std::string ToJsonLine(const LevelRecord& r) {
  const Json line = {{"level", r.level},
                     {"stage", r.stage},
                     {"canMerge", r.canMerge},
                     {"squadIn", r.squadIn},
                     {"squadOut", r.squadOut},
                     {"rows", r.rows},
                     {"rowsBroken", r.rowsBroken},
                     {"recruited", r.recruited},
                     {"feverSeconds", Short(r.feverSeconds)},
                     {"progress", Short(r.progress)},
                     {"result", r.result},
                     {"coins", r.coins},
                     {"seconds", Short(r.seconds)}};
  return line.dump();
}

LevelRecord ParseLevelRecord(std::string_view text) {
  // With false as the third argument a syntax error gives a discarded value instead of the
  // library's exception, so it can be reported as a LevelRecordError.
  const Json line = Json::parse(text, nullptr, false);
  if (line.is_discarded()) throw LevelRecordError("not JSON");
  // Valid JSON such as [1] would otherwise be reported as lacking "level", since find on a
  // non-object finds nothing.
  if (!line.is_object()) throw LevelRecordError("not a JSON object");
  LevelRecord r;
  r.level = Field<int>(line, "level");
  r.stage = Field<std::string>(line, "stage");
  r.canMerge = Field<bool>(line, "canMerge");
  r.squadIn = Field<std::vector<int>>(line, "squadIn");
  r.squadOut = Field<std::vector<int>>(line, "squadOut");
  r.rows = Field<int>(line, "rows");
  r.rowsBroken = Field<int>(line, "rowsBroken");
  r.recruited = Field<int>(line, "recruited");
  r.feverSeconds = Field<double>(line, "feverSeconds");
  r.progress = Field<double>(line, "progress");
  r.result = Field<std::string>(line, "result");
  r.coins = Field<std::int64_t>(line, "coins");
  r.seconds = Field<double>(line, "seconds");
  return r;
}
