/*
 * Reads a recording into a list of events and feeds them back to the engine's input frame by
 * frame. Read hands a start line to ReadOrigin and other lines to ReadFrame, then ReadEvent unless
 * the line is the end. These helpers return an empty text on success or the reason for refusal,
 * which Read throws with the file and line number. Read keeps frames from going back, so
 * InjectAfter needs only an index that moves forward.
 */
#include "app/replay/InputReplay.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/replay/InputEventNames.h"
#include "engine/core/CappedFile.h"

namespace {

using Json = nlohmann::json;

// A recording takes about 60 bytes an event: this is a million events and more, hours of
// play, and keeps a device or a runaway file from being read at all.
constexpr std::size_t kMaxRecordingBytes = std::size_t{64} << 20;

// The frame a line names, or the reason it names none.
std::string ReadFrame(const Json& line, long& frame) {
  if (!line.is_object()) return "expected an object";
  // One set of keys serves events and the end line, so an axis line with a finger passes and the
  // finger is ignored.
  for (const auto& [key, value] : line.items())
    if (key != "frame" && key != "event" && key != "finger" && key != "x" && key != "y")
      return "unknown key \"" + key + "\"";
  const auto found = line.find("frame");
  if (found == line.end() || !found->is_number_integer() || found->get<long>() < 0)
    return "\"frame\" must be a whole number from 0";
  frame = found->get<long>();
  return {};
}

// The object test comes first because value() throws on other JSON types. A missing "event"
// becomes null, which equals no name.
bool IsEvent(const Json& line, const char* name) {
  return line.is_object() && line.value("event", Json()) == name;
}

// What a start line says the run was made with, or the reason it says nothing.
std::string ReadOrigin(const Json& line, std::optional<InputReplay::Origin>& origin) {
  for (const auto& [key, value] : line.items())
    if (key != "event" && key != "seed" && key != "content")
      return "unknown key \"" + key + "\" in the start line";
  const auto seed = line.find("seed");
  // The parser stores whole numbers from 0 as unsigned, so -1 and 7.0 are refused. Comparing in 64
  // bits refuses 4294967296, which would wrap to 0 in 32.
  if (seed == line.end() || !seed->is_number_unsigned() ||
      seed->get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max())
    return "\"seed\" must be a whole number from 0 to 4294967295";
  const auto content = line.find("content");
  constexpr std::size_t kDigits = 16;
  if (content == line.end() || !content->is_string() ||
      content->get<std::string>().size() != kDigits ||
      content->get<std::string>().find_first_not_of("0123456789abcdef") != std::string::npos)
    return "\"content\" must be the content's fingerprint, 16 hexadecimal digits";
  origin = {.seed = seed->get<std::uint32_t>(), .content = content->get<std::string>()};
  return {};
}

// The event a line holds, or the reason it holds none.
std::string ReadEvent(const Json& line, InputReplay::Entry& entry) {
  const auto name = line.find("event");
  // Testing for a string first turns {"event": 5} into an unknown kind instead of an exception
  // from get.
  const std::optional<engine::InputEvent::Kind> kind =
      name != line.end() && name->is_string() ? EventKindNamed(name->get<std::string>())
                                              : std::nullopt;
  if (!kind) return "\"event\" must be \"down\", \"move\", \"up\", \"axis\" or \"end\"";
  // For an axis event this may be end(), so it is dereferenced only for the other kinds, here and
  // where the entry is filled.
  const auto finger = line.find("finger");
  if (*kind != engine::InputEvent::Kind::Axis &&
      (finger == line.end() || !finger->is_number_integer() || finger->get<int>() < 0 ||
       finger->get<int>() >= engine::Input::kMaxTouches))
    return "\"finger\" must be a whole number from 0 to " +
           std::to_string(engine::Input::kMaxTouches - 1);
  for (const char* axis : {"x", "y"}) {
    const auto value = line.find(axis);
    if (value == line.end() || !value->is_number() || !std::isfinite(value->get<double>()))
      return std::string("\"") + axis + "\" must be a number";
  }
  entry.event.kind = *kind;
  entry.event.fingerId = *kind == engine::InputEvent::Kind::Axis ? 0 : finger->get<int>();
  entry.event.value = {line["x"].get<float>(), line["y"].get<float>()};
  return {};
}

}  // namespace

InputReplay InputReplay::Read(const std::filesystem::path& file) {
  std::istringstream in;
  try {
    in.str(engine::ReadCappedFile(file, kMaxRecordingBytes, "a recording"));
  } catch (const engine::CappedFileError& e) {
    throw ReplayError(e.what());
  }
  InputReplay replay;
  std::string text;
  // Blank lines are skipped but still counted, so the number in an error is the line's place in
  // the file.
  for (int number = 1; std::getline(in, text); ++number) {
    if (text.empty()) continue;
    const std::string where = file.string() + ": line " + std::to_string(number) + ": ";
    // With false as the last argument a syntax error gives a discarded value instead of throwing,
    // and the next line reports it with its place.
    const Json line = Json::parse(text, nullptr, false);
    if (line.is_discarded()) throw ReplayError(where + "not a JSON line");
    if (replay._endFrame) throw ReplayError(where + "comes after the recording's end");
    if (IsEvent(line, "start")) {
      const std::string problem = replay._origin || !replay._entries.empty()
                                      ? "the start line must come first"
                                      : ReadOrigin(line, replay._origin);
      if (!problem.empty()) throw ReplayError(where + problem);
      continue;
    }
    Entry entry;
    std::string problem = ReadFrame(line, entry.frame);
    // An end line needs only its frame, so it skips the checks for finger, x and y.
    if (problem.empty() && !IsEvent(line, "end")) problem = ReadEvent(line, entry);
    if (!problem.empty()) throw ReplayError(where + problem);
    const long last = replay._entries.empty() ? 0 : replay._entries.back().frame;
    // Equal frames are fine, as several events can come within one frame. The end line is held to
    // this too: after an event at frame 12, an end at 12 passes and one at 11 is refused.
    if (entry.frame < last)
      throw ReplayError(where + "frame " + std::to_string(entry.frame) + " comes after frame " +
                        std::to_string(last));
    if (IsEvent(line, "end"))
      replay._endFrame = entry.frame;
    else
      replay._entries.push_back(entry);
  }
  return replay;
}

// Entries at earlier frames that are still waiting go in as well. With entries at 3, 3 and 7,
// InjectAfter(3) injects two, InjectAfter(5) none and InjectAfter(8) the last.
void InputReplay::InjectAfter(long frame) {
  while (_next < _entries.size() && _entries[_next].frame <= frame)
    engine::Input::Inject(_entries[_next++].event);
}
