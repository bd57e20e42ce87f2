#include "engine/sdk/JsonLinesJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::string ErrnoText(const char* what) {
  return std::string(what) + ": " + std::generic_category().message(errno);
}

// Closes the descriptor it holds when it goes.
class OpenFile {
 public:
  explicit OpenFile(const std::filesystem::path& path)
      : _fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {}
  ~OpenFile() { Close(); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  int Get() const { return _fd; }
  bool Close() {
    if (_fd < 0) return true;
    const bool closed = ::close(_fd) == 0;
    _fd = -1;
    return closed;
  }

 private:
  int _fd;
};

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
    : _file(std::move(file)), _sizeLimit(sizeLimit) {}

std::filesystem::path JsonLinesJournal::PreviousFile() const {
  std::filesystem::path previous = _file;
  previous += ".1";
  return previous;
}

double JsonLinesJournal::Now() {
  return std::round(Time::RealTimeSinceStartup() * 1000.0) / 1000.0;
}

std::filesystem::path JsonLinesJournal::InDataFolder(std::string_view name) {
  return Application::PersistentDataPath() / "Analytics" / name;
}

bool JsonLinesJournal::Append(const nlohmann::ordered_json& entry) {
  const std::string line = FormatJsonLine(entry) + '\n';
  std::string failure;
  if (Write(line, failure)) return true;
  _writeFailed = true;
  Log::Warning("JsonLinesJournal:: Failed to write to " + _file.string() + " (" + failure +
               "); the entry is dropped and the next one tries again");
  return false;
}

bool JsonLinesJournal::Write(const std::string& line, std::string& failure) {
  std::error_code error;
  if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), error);
  if (error) {
    failure = "cannot make its folder: " + error.message();
    return false;
  }
  auto file = std::make_unique<OpenFile>(_file);
  if (file->Get() < 0) {
    failure = ErrnoText("cannot open it");
    return false;
  }
  struct stat status {};
  if (::fstat(file->Get(), &status) != 0) {
    failure = ErrnoText("cannot read its size");
    return false;
  }
  auto before = static_cast<std::uintmax_t>(status.st_size);
  // The line goes to a new file when it would take this one past the limit; a file that is
  // still empty takes even a line longer than the limit, so no entry is refused for its size.
  if (before > 0 && before + line.size() > _sizeLimit) {
    file->Close();
    std::filesystem::rename(_file, PreviousFile(), error);
    if (error) {
      failure = "cannot move the full file aside: " + error.message();
      return false;
    }
    file = std::make_unique<OpenFile>(_file);
    if (file->Get() < 0) {
      failure = ErrnoText("cannot open it after moving the full file aside");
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
  if (!file->Close()) {
    failure = ErrnoText("cannot close it");
    return false;
  }
  return true;
}

}  // namespace engine
