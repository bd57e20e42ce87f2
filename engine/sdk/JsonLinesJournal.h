#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// A file of JSON lines, one entry per line, appended to as things happen: the analytics event
// journal and the SDK journal. Each entry is written with one write call as soon as it is
// appended (nothing waits in a buffer), so a reader, or a crash, sees whole lines only. When a
// line would take the file past the size limit, the file is first renamed to "<file>.1" (the
// one previous file kept, replacing an older one) and the line starts a new file, so the two
// together never hold much more than twice the limit.
//
// A write that fails (no space, no rights, something in the way) logs one warning, is rolled
// back if it wrote part of the line, and drops that entry; the caller goes on, and the next
// entry tries again. The folder is made when it is missing.
class JsonLinesJournal {
 public:
  static constexpr std::uintmax_t kDefaultSizeLimit = 1024 * 1024;  // bytes

  explicit JsonLinesJournal(std::filesystem::path file,
                            std::uintmax_t sizeLimit = kDefaultSizeLimit);

  // Writes the entry as one line; false (and a warning) when it could not be written.
  bool Append(const nlohmann::ordered_json& entry);
  // Whether any entry since it was made could not be written: the journal has lost some.
  bool WriteFailed() const { return _writeFailed; }

  const std::filesystem::path& File() const { return _file; }
  std::filesystem::path PreviousFile() const;  // "<file>.1"

  // The engine clock (real time since start-up; the virtual clock headless, so identical runs
  // write identical journals) in seconds, to the millisecond: the entries' "time".
  static double Now();

  // "<persistent data folder>/Analytics/<name>": where the game's journals live.
  static std::filesystem::path InDataFolder(std::string_view name);

 private:
  bool Write(const std::string& line, std::string& failure);

  std::filesystem::path _file;
  std::uintmax_t _sizeLimit;
  bool _writeFailed = false;
};

// The entry as one line of JSON, keys in their order, written the way people write it by hand:
// {"event": "level_start", "params": {"level_number": "1"}, "time": 0.017}. Text that is not
// valid UTF-8 is written with replacement characters rather than refused.
std::string FormatJsonLine(const nlohmann::ordered_json& entry);

}  // namespace engine
