#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Subscription.h"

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
// entry tries again. The folder is made when it is missing (engine::OwnFolder). The file is
// the game's own: a link, a folder, a device or a pipe in its place is refused, each entry
// with the warning, and nothing is written through it.
//
// A file whose last line was cut off (a power cut, a full disk) would glue the next entry onto
// the fragment: the first write of a journal cuts the file back to its last whole line, the
// cut bytes going to "<file>.damaged" (or ".damaged.2", ..., never over earlier ones), with one
// warning naming it.
//
// Lines are not synced to disk one by one (headless play runs far faster than real time): the
// owner calls Sync at a level's end, and the journal syncs itself when the application pauses,
// as it does when it ends. Main thread only; the journal stays where it was made.
class JsonLinesJournal {
 public:
#ifdef __EMSCRIPTEN__
  // In a browser each flush that touched a journal stores the whole file again, twice (see
  // engine/web/WebStorage), and the synchronous store holds a few MB for the site: the two
  // journals with their previous files stay under 256 KiB, still some hundred levels of events.
  static constexpr std::uintmax_t kDefaultSizeLimit = 64 * 1024;  // bytes
#else
  static constexpr std::uintmax_t kDefaultSizeLimit = 1024 * 1024;  // bytes
#endif

  explicit JsonLinesJournal(std::filesystem::path file,
                            std::uintmax_t sizeLimit = kDefaultSizeLimit);
  JsonLinesJournal(const JsonLinesJournal&) = delete;
  JsonLinesJournal& operator=(const JsonLinesJournal&) = delete;

  // Writes the entry as one line; false (and a warning) when it could not be written.
  bool Append(const nlohmann::ordered_json& entry);
  // Whether any entry since it was made could not be written: the journal has lost some.
  bool WriteFailed() const { return _writeFailed; }

  // Puts the entries appended since the last sync on disk (the file and its folder's entry);
  // nothing to do when there are none. False, with a warning, when the sync failed.
  bool Sync();

  const std::filesystem::path& File() const { return _file; }
  std::filesystem::path PreviousFile() const;  // "<file>.1"

  // The engine clock (real time since start-up; the virtual clock headless, so identical runs
  // write identical journals) in seconds, to the millisecond: the entries' "time".
  static double Now();

  // "<persistent data folder>/Analytics/<name>": where the game's journals live.
  static std::filesystem::path InDataFolder(std::string_view name);

 private:
  bool Write(const std::string& line, std::string& failure);
  bool MendCutOffLine(int fd, std::uintmax_t& size, std::string& failure);
  void Warn(std::string_view action, const std::string& failure,
            std::string_view consequence) const;

  std::filesystem::path _file;
  std::uintmax_t _sizeLimit;
  bool _mended = false;    // the file's end was looked at, at this journal's first write
  bool _unsynced = false;  // entries were written since the last sync
  Subscription _syncOnPause;
  bool _writeFailed = false;  // an entry was lost
};

// The entry as one line of JSON, keys in their order, written the way people write it by hand:
// {"event": "level_start", "params": {"level_number": "1"}, "time": 0.017}. Text that is not
// valid UTF-8 is written with replacement characters rather than refused.
std::string FormatJsonLine(const nlohmann::ordered_json& entry);

}  // namespace engine
