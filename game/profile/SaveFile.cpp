#include "game/profile/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace {

[[noreturn]] void ThrowErrno(const std::string& action, const std::filesystem::path& path) {
  const int error = errno;
  throw std::system_error(error, std::generic_category(), action + " " + path.string());
}

// Closes the descriptor on every way out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : _fd(fd) {}
  ~FileDescriptor() {
    if (_fd >= 0) ::close(_fd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return _fd; }
  int Release() { return std::exchange(_fd, -1); }

 private:
  int _fd;
};

}  // namespace

std::vector<std::uint8_t> SaveFile::ReadAll(const std::filesystem::path& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) ThrowErrno("cannot open", path);
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[4096];
  for (;;) {
    const ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("cannot read", path);
    }
    if (got == 0) return bytes;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
}

void SaveFile::WriteAtomically(const std::filesystem::path& path,
                               std::span<const std::uint8_t> bytes) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  try {
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0) ThrowErrno("cannot create", temporary);
    std::size_t written = 0;
    while (written < bytes.size()) {
      const ssize_t put = ::write(file.Get(), bytes.data() + written, bytes.size() - written);
      if (put < 0) {
        if (errno == EINTR) continue;
        ThrowErrno("cannot write", temporary);
      }
      written += static_cast<std::size_t>(put);
    }
    if (::fsync(file.Get()) != 0) ThrowErrno("cannot sync", temporary);
    if (::close(file.Release()) != 0) ThrowErrno("cannot close", temporary);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
      ThrowErrno("cannot replace " + path.string() + " with", temporary);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw;
  }
  // The rename itself reaches the disk only with the folder's entry; the new file is in
  // place either way, so a failure here is not worth failing the save for.
  FileDescriptor folder(::open(path.parent_path().empty() ? "." : path.parent_path().c_str(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Get() >= 0) ::fsync(folder.Get());
}

std::filesystem::path SaveFile::KeepAside(const std::filesystem::path& path,
                                          std::string_view suffix) {
  std::filesystem::path kept = path;
  kept += suffix;
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(kept)); ++n) {
    kept = path;
    kept += std::string(suffix) + "." + std::to_string(n);
  }
  if (::rename(path.c_str(), kept.c_str()) != 0) ThrowErrno("cannot move aside", path);
  return kept;
}
