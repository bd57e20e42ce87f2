#include "engine/sdk/JsonLinesJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/FileDescriptor.h"
#include "engine/core/FileRefused.h"
#include "engine/core/FreeName.h"
#include "engine/core/Log.h"
#include "engine/core/OwnFolder.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::string ErrnoText(const char* what) {
  return std::string(what) + ": " + std::generic_category().message(errno);
}

// Why a file could not be opened: what stands in its place when that is no regular file.
std::string OpenFailure(const std::filesystem::path& file, const char* what) {
  const std::string text = ErrnoText(what);  // before the look at the path changes errno
  if (const std::optional<FileRefused> refused = FileRefused::Of(file)) return refused->what();
  return text;
}

// Neither follows a link nor waits on a pipe; read too, for a cut-off line at the end.
constexpr int kOpenFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// The journal's file for appending, made when missing.
constexpr int kAppendFlags = kOpenFlags | O_CREAT | O_APPEND;

int Open(const std::filesystem::path& path, int flags) { return ::open(path.c_str(), flags, 0644); }

// Walks objects and arrays itself because dump without indentation puts no space after commas and
// colons. Keys and plain values still go through dump, which quotes and escapes them.
void AppendJson(const nlohmann::ordered_json& value, std::string& out) {
  constexpr auto kReplace = nlohmann::ordered_json::error_handler_t::replace;
  if (value.is_object()) {
    out += '{';
    bool first = true;
    for (const auto& [key, member] : value.items()) {
      if (!first) out += ", ";
      first = false;
      out += nlohmann::ordered_json(key).dump(-1, ' ', false, kReplace);
      out += ": ";
      AppendJson(member, out);
    }
    out += '}';
  } else if (value.is_array()) {
    out += '[';
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i > 0) out += ", ";
      AppendJson(value[i], out);
    }
    out += ']';
  } else {
    out += value.dump(-1, ' ', false, kReplace);
  }
}

}  // namespace

std::string FormatJsonLine(const nlohmann::ordered_json& entry) {
  std::string line;
  AppendJson(entry, line);
  return line;
}

JsonLinesJournal::JsonLinesJournal(std::filesystem::path file, std::uintmax_t sizeLimit)
    : _file(std::move(file)),
      _sizeLimit(sizeLimit),
      _syncOnPause(Application::PauseChanged().Subscribe([this](bool paused) {
        if (paused) Sync();
      })) {}

std::filesystem::path JsonLinesJournal::PreviousFile() const {
  std::filesystem::path previous = _file;
  // += joins without a separator, so "sdk.jsonl" becomes "sdk.jsonl.1"; /= would name a file
  // inside it.
  previous += ".1";
  return previous;
}

double JsonLinesJournal::Now() {
  // For example, 12.34567 s becomes 12345.67, rounds to 12346 and gives 12.346.
  return std::round(Time::RealTimeSinceStartup() * 1000.0) / 1000.0;
}

std::filesystem::path JsonLinesJournal::InDataFolder(std::string_view name) {
  return Application::PersistentDataPath() / "Analytics" / name;
}

void JsonLinesJournal::Warn(std::string_view action, const std::string& failure,
                            std::string_view consequence) const {
  Log::Warning("JsonLinesJournal:: Failed to " + std::string(action) + " " + _file.string() + " (" +
               failure + "); " + std::string(consequence));
}

bool JsonLinesJournal::Append(const nlohmann::ordered_json& entry) {
  const std::string line = FormatJsonLine(entry) + '\n';
  std::string failure;
  if (Write(line, failure)) return true;
  _writeFailed = true;
  Warn("write to", failure, "the entry is dropped and the next one tries again");
  return false;
}

bool JsonLinesJournal::Sync() {
  if (!_unsynced) return true;
  FileDescriptor file(Open(_file, kOpenFlags));
  std::string failure;
  if (file.Get() < 0)
    failure = OpenFailure(_file, "cannot open it");
  else if (::fsync(file.Get()) != 0)
    failure = ErrnoText("cannot sync it");
  if (!failure.empty()) {
    Warn("sync", failure, "its last entries may not survive a power cut");
    return false;
  }
  OwnFolder::Sync(_file.parent_path());  // a new file's entry, a rotation's rename
  _unsynced = false;
  return true;
}

bool JsonLinesJournal::MendCutOffLine(int fd, std::uintmax_t& size, std::string& failure) {
  // The last line end, looked for from the end back.
  constexpr std::uintmax_t kChunk = 4096;
  char chunk[kChunk];
  std::uintmax_t whole = size;  // the bytes up to and with the last line end
  while (whole > 0) {
    const std::uintmax_t start = whole > kChunk ? whole - kChunk : 0;
    const ssize_t got = ::pread(fd, chunk, whole - start, static_cast<off_t>(start));
    if (got != static_cast<ssize_t>(whole - start)) {
      failure = got < 0 ? ErrnoText("cannot read its end") : "its end could not be read";
      return false;
    }
    const std::size_t lineEnd = std::string_view(chunk, whole - start).rfind('\n');
    if (lineEnd != std::string_view::npos) {
      whole = start + lineEnd + 1;
      break;
    }
    whole = start;
  }
  if (whole == size) return true;

  const std::filesystem::path damaged = FreeName(_file, ".damaged");
  FileDescriptor kept(Open(damaged, kOpenFlags | O_CREAT | O_EXCL));
  if (kept.Get() < 0) {
    failure = OpenFailure(damaged, "cannot keep its cut-off last line");
    return false;
  }
  for (std::uintmax_t at = whole; at < size;) {
    const ssize_t got = ::pread(fd, chunk, std::min(kChunk, size - at), static_cast<off_t>(at));
    if (got <= 0 || ::write(kept.Get(), chunk, static_cast<std::size_t>(got)) != got) {
      failure = ErrnoText("cannot keep its cut-off last line");
      (void)::unlink(damaged.c_str());
      return false;
    }
    at += static_cast<std::uintmax_t>(got);
  }
  // The kept bytes are on disk before they leave the journal.
  if (::fsync(kept.Get()) != 0 || !kept.Close() ||
      ::ftruncate(fd, static_cast<off_t>(whole)) != 0) {
    failure = ErrnoText("cannot cut off its unfinished last line");
    (void)::unlink(damaged.c_str());
    return false;
  }
  OwnFolder::Sync(_file.parent_path());
  Log::Warning("JsonLinesJournal:: " + _file.string() + " ended in a cut-off line; its " +
               std::to_string(size - whole) + " bytes were moved to " + damaged.string());
  size = whole;
  _unsynced = true;
  return true;
}

bool JsonLinesJournal::Write(const std::string& line, std::string& failure) {
  try {
    if (_file.has_parent_path()) OwnFolder::Make(_file.parent_path());
  } catch (const std::exception& e) {
    failure = std::string("cannot make its folder: ") + e.what();
    return false;
  }
  auto file = std::make_unique<FileDescriptor>(Open(_file, kAppendFlags));
  if (file->Get() < 0) {
    failure = OpenFailure(_file, "cannot open it");
    return false;
  }
  struct stat status {};
  if (::fstat(file->Get(), &status) != 0) {
    failure = ErrnoText("cannot read its size");
    return false;
  }
  if (!S_ISREG(status.st_mode)) {
    failure = FileRefused(_file, status.st_mode).what();
    return false;
  }
  auto before = static_cast<std::uintmax_t>(status.st_size);
  if (!_mended) {
    if (!MendCutOffLine(file->Get(), before, failure)) return false;
    _mended = true;
  }
  // The line goes to a new file when it would take this one past the limit; a file that is
  // still empty takes even a line longer than the limit, so no entry is refused for its size.
  if (before > 0 && before + line.size() > _sizeLimit) {
    (void)::fsync(file->Get());  // the kept file is not synced again; best effort
    file->Close();
    std::error_code error;
    std::filesystem::rename(_file, PreviousFile(), error);
    if (error) {
      failure = "cannot move the full file aside: " + error.message();
      return false;
    }
    file = std::make_unique<FileDescriptor>(Open(_file, kAppendFlags));
    if (file->Get() < 0) {
      failure = OpenFailure(_file, "cannot open it after moving the full file aside");
      return false;
    }
    before = 0;
  }
  ssize_t written;
  do {
    written = ::write(file->Get(), line.data(), line.size());
  } while (written < 0 && errno == EINTR);
  if (written != static_cast<ssize_t>(line.size())) {
    failure = written < 0 ? ErrnoText("cannot write") : "only part of the line fit";
    // Part of a line is worse than none: a reader would take the next line for its rest.
    if (written > 0 && ::ftruncate(file->Get(), static_cast<off_t>(before)) != 0)
      failure += ", and the part written could not be taken back";
    return false;
  }
  _unsynced = true;
  if (!file->Close()) {
    failure = ErrnoText("cannot close it");
    return false;
  }
  return true;
}

}  // namespace engine
