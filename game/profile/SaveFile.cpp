#include "game/profile/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace {

constexpr int kMaxLinkHops = 40;  // as many as the kernel follows in one path

[[noreturn]] void Throw(int error, const std::string& message) {
  throw std::system_error(error, std::generic_category(), message);
}

[[noreturn]] void ThrowErrno(const std::string& action, const std::filesystem::path& path) {
  Throw(errno, action + " " + path.string());
}

[[noreturn]] void ThrowTooLarge(const std::filesystem::path& path) {
  constexpr std::size_t kMiB = 1024 * 1024;
  throw std::runtime_error(
      path.string() + " is larger than " + std::to_string(SaveFile::kReadLimit / kMiB) + " MiB (" +
      std::to_string(SaveFile::kReadLimit) + " bytes), far more than a save file holds; refused");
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

// The file a path leads to through any symbolic links; a dangling link leads to the file it
// names, which a save then creates.
std::filesystem::path FinalTarget(const std::filesystem::path& path) {
  std::filesystem::path target = path;
  for (int hops = 0; std::filesystem::is_symlink(target); ++hops) {
    if (hops == kMaxLinkHops) Throw(ELOOP, "cannot follow the links from " + path.string());
    target = target.parent_path() / std::filesystem::read_symlink(target);
  }
  return target;
}

std::filesystem::path TemporaryFor(const std::filesystem::path& target) {
  std::filesystem::path temporary = target;
  temporary += ".tmp";
  return temporary;
}

// A name that cannot even be looked at (too long, say) counts as free: using it then fails
// and says why.
std::filesystem::path FreeName(const std::filesystem::path& path, std::string_view suffix) {
  std::filesystem::path name = path;
  name += suffix;
  std::error_code unknown;
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name, unknown)); ++n) {
    name = path;
    name += std::string(suffix) + "." + std::to_string(n);
  }
  return name;
}

std::optional<struct stat> StatusOf(const std::filesystem::path& target) {
  struct stat status {};
  if (::lstat(target.c_str(), &status) == 0) return status;
  if (errno == ENOENT) return std::nullopt;
  ThrowErrno("cannot look at", target);
}

// As root the new file would be root's: give it back to the old file's owner. Anyone else may
// only give it to themselves, and a refusal then leaves it theirs, which is all they can do.
void TakeOwnerAndMode(int fd, const struct stat& old, const std::filesystem::path& temporary) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM)
    ThrowErrno("cannot set the owner of", temporary);
  if (::fchmod(fd, old.st_mode & 07777) != 0) ThrowErrno("cannot set the mode of", temporary);
}

// Puts the bytes on disk under the temporary name, or leaves no temporary file. Whatever an
// interrupted save left there goes first; creating exclusively then means that a link planted
// under that name is never written through.
void WriteTemporary(const std::filesystem::path& temporary, std::span<const std::uint8_t> bytes,
                    const std::optional<struct stat>& old) {
  (void)::unlink(temporary.c_str());  // when this fails, so does the create, and says why
  // Private until it has the old file's owner and mode, so it is never more open than the old.
  FileDescriptor file(
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, old ? 0600 : 0644));
  if (file.Get() < 0) ThrowErrno("cannot create", temporary);
  try {
    if (old) TakeOwnerAndMode(file.Get(), *old, temporary);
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
  } catch (...) {
    (void)::unlink(temporary.c_str());
    throw;
  }
}

// The old file under a second name. A hard link keeps it at the save path too, so that path
// is never empty; where the filesystem has no hard links it is moved, and moved back on failure.
struct KeptFile {
  std::filesystem::path name;
  bool moved = false;
};

KeptFile KeepOld(const std::filesystem::path& target, std::string_view suffix) {
  KeptFile kept{FreeName(target, suffix)};
  if (::link(target.c_str(), kept.name.c_str()) == 0) return kept;
  if (::rename(target.c_str(), kept.name.c_str()) != 0)
    Throw(errno, "cannot keep the old file as " + kept.name.string());
  kept.moved = true;
  return kept;
}

bool UndoKeep(const KeptFile& kept, const std::filesystem::path& target) {
  if (kept.moved) return ::rename(kept.name.c_str(), target.c_str()) == 0;
  return ::unlink(kept.name.c_str()) == 0;
}

// The rename itself reaches the disk only with the folder's entry; the new file is in place
// either way, so a failure here is not worth failing the save for.
void SyncFolder(const std::filesystem::path& target) {
  FileDescriptor folder(::open(target.parent_path().empty() ? "." : target.parent_path().c_str(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Get() >= 0) ::fsync(folder.Get());
}

}  // namespace

std::vector<std::uint8_t> SaveFile::ReadAll(const std::filesystem::path& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) ThrowErrno("cannot open", path);
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0) ThrowErrno("cannot look at", path);
  if (status.st_size > static_cast<off_t>(kReadLimit)) ThrowTooLarge(path);
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[4096];
  for (;;) {
    const ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("cannot read", path);
    }
    if (got == 0) return bytes;
    // A device, or a file that grew after the size was looked at.
    if (bytes.size() + static_cast<std::size_t>(got) > kReadLimit) ThrowTooLarge(path);
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
}

std::filesystem::path SaveFile::WriteAtomically(const std::filesystem::path& path,
                                                std::span<const std::uint8_t> bytes,
                                                std::string_view keepOldAs) {
  const std::filesystem::path target = FinalTarget(path);
  const std::optional<struct stat> old = StatusOf(target);
  if (old && !S_ISREG(old->st_mode))
    throw std::runtime_error(target.string() + " is not a regular file; only a save is replaced");
  const std::filesystem::path temporary = TemporaryFor(target);
  WriteTemporary(temporary, bytes, old);
  KeptFile kept;
  try {
    if (old && !keepOldAs.empty()) kept = KeepOld(target, keepOldAs);
  } catch (...) {
    (void)::unlink(temporary.c_str());
    throw;
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    std::string message = "cannot replace " + target.string() + " with " + temporary.string();
    if (!kept.name.empty() && !UndoKeep(kept, target))
      message += "; the old file is kept as " + kept.name.string();
    (void)::unlink(temporary.c_str());
    Throw(error, message);
  }
  SyncFolder(target);
  return kept.name;
}

std::filesystem::path SaveFile::KeepAside(const std::filesystem::path& path,
                                          std::string_view suffix) {
  const std::filesystem::path target = FinalTarget(path);
  const std::filesystem::path kept = FreeName(target, suffix);
  if (::rename(target.c_str(), kept.c_str()) != 0) ThrowErrno("cannot move aside", target);
  return kept;
}

bool SaveFile::RemoveLeftoverTemporary(const std::filesystem::path& path) {
  const std::filesystem::path temporary = TemporaryFor(FinalTarget(path));
  if (::unlink(temporary.c_str()) == 0) return true;
  if (errno == ENOENT) return false;
  ThrowErrno("cannot remove the leftover", temporary);
}
