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

#include "engine/core/FileDescriptor.h"
#include "engine/core/FileRefused.h"
#include "engine/core/FreeName.h"
#include "engine/core/OwnFolder.h"

namespace {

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

using engine::FileDescriptor;

struct InjectedFault {
  SaveFile::Step step;
  int error;
};
std::optional<InjectedFault> gFault;

// Whether a test makes `step` fail now; then errno holds its error, as after a refused call.
bool Refused(SaveFile::Step step) {
  if (!gFault || gFault->step != step) return false;
  errno = gFault->error;
  return true;
}

std::filesystem::path TemporaryFor(const std::filesystem::path& target) {
  std::filesystem::path temporary = target;
  temporary += ".tmp";
  return temporary;
}

std::optional<struct stat> StatusOf(const std::filesystem::path& target) {
  struct stat status {};
  if (::lstat(target.c_str(), &status) == 0) return status;
  if (errno == ENOENT) return std::nullopt;
  ThrowErrno("cannot look at", target);
}

// A regular file or nothing at the path: refused before anything is opened there.
std::optional<struct stat> RegularOrMissing(const std::filesystem::path& path) {
  const std::optional<struct stat> status = StatusOf(path);
  if (status && !S_ISREG(status->st_mode)) throw engine::FileRefused(path, status->st_mode);
  return status;
}

// As root the new file would be root's: give it back to the old file's owner. Anyone else may
// only give it to themselves, and a refusal then leaves it theirs, which is all they can do.
void TakeOwnerAndMode(int fd, const struct stat& old, const std::filesystem::path& temporary) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM)
    ThrowErrno("cannot set the owner of", temporary);
  if (::fchmod(fd, old.st_mode & 07777) != 0) ThrowErrno("cannot set the mode of", temporary);
}

// Puts the bytes on disk under the temporary name, or leaves no temporary file. A file an
// interrupted save left there goes first; anything else there is refused, and creating
// exclusively means that nothing planted under that name meanwhile is written through.
void WriteTemporary(const std::filesystem::path& temporary, std::span<const std::uint8_t> bytes,
                    const std::optional<struct stat>& old) {
  (void)RegularOrMissing(temporary);
  (void)::unlink(temporary.c_str());  // when this fails, so does the create, and says why
  // Private until it has the old file's owner and mode, so it is never more open than the old.
  FileDescriptor file(Refused(SaveFile::Step::Create)
                          ? -1
                          : ::open(temporary.c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                   old ? 0600 : 0644));
  if (file.Get() < 0) ThrowErrno("cannot create", temporary);
  try {
    if (old) TakeOwnerAndMode(file.Get(), *old, temporary);
    std::size_t written = 0;
    while (written < bytes.size()) {
      const ssize_t put = Refused(SaveFile::Step::Write)
                              ? -1
                              : ::write(file.Get(), bytes.data() + written, bytes.size() - written);
      if (put < 0) {
        if (errno == EINTR) continue;
        ThrowErrno("cannot write", temporary);
      }
      written += static_cast<std::size_t>(put);
    }
    if (Refused(SaveFile::Step::Sync) || ::fsync(file.Get()) != 0)
      ThrowErrno("cannot sync", temporary);
    if (Refused(SaveFile::Step::Close) || !file.Close()) ThrowErrno("cannot close", temporary);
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
  KeptFile kept{engine::FreeName(target, suffix)};
  if (!Refused(SaveFile::Step::KeepOld) && ::link(target.c_str(), kept.name.c_str()) == 0)
    return kept;
  if (Refused(SaveFile::Step::KeepOld) || ::rename(target.c_str(), kept.name.c_str()) != 0)
    Throw(errno, "cannot keep the old file as " + kept.name.string());
  kept.moved = true;
  return kept;
}

bool UndoKeep(const KeptFile& kept, const std::filesystem::path& target) {
  if (kept.moved) return ::rename(kept.name.c_str(), target.c_str()) == 0;
  return ::unlink(kept.name.c_str()) == 0;
}

}  // namespace

SaveFile::Fault::Fault(Step step, int error) { gFault = InjectedFault{step, error}; }

SaveFile::Fault::~Fault() { gFault.reset(); }

std::vector<std::uint8_t> SaveFile::ReadAll(const std::filesystem::path& path) {
  // Neither a link nor a pipe is opened (a pipe with no writer would wait for ever).
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) {
    const int error = errno;
    engine::FileRefused::ThrowUnlessRegularOrMissing(path);
    Throw(error, "cannot open " + path.string());
  }
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0) ThrowErrno("cannot look at", path);
  if (!S_ISREG(status.st_mode)) throw engine::FileRefused(path, status.st_mode);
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
    // A file that grew after its size was looked at.
    if (bytes.size() + static_cast<std::size_t>(got) > kReadLimit) ThrowTooLarge(path);
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
}

std::filesystem::path SaveFile::WriteAtomically(const std::filesystem::path& path,
                                                std::span<const std::uint8_t> bytes,
                                                std::string_view keepOldAs) {
  const std::optional<struct stat> old = RegularOrMissing(path);
  const std::filesystem::path temporary = TemporaryFor(path);
  WriteTemporary(temporary, bytes, old);
  KeptFile kept;
  try {
    if (old && !keepOldAs.empty()) kept = KeepOld(path, keepOldAs);
  } catch (...) {
    (void)::unlink(temporary.c_str());
    throw;
  }
  if (Refused(Step::Rename) || ::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    std::string message = "cannot replace " + path.string() + " with " + temporary.string();
    if (!kept.name.empty() && !UndoKeep(kept, path))
      message += "; the old file is kept as " + kept.name.string();
    (void)::unlink(temporary.c_str());
    Throw(error, message);
  }
  // The rename reaches the disk only with the folder's entry.
  engine::OwnFolder::Sync(path.parent_path());
  return kept.name;
}

std::filesystem::path SaveFile::KeepAside(const std::filesystem::path& path,
                                          std::string_view suffix) {
  if (!RegularOrMissing(path)) Throw(ENOENT, "cannot move aside " + path.string());
  const std::filesystem::path kept = engine::FreeName(path, suffix);
  if (::rename(path.c_str(), kept.c_str()) != 0) ThrowErrno("cannot move aside", path);
  return kept;
}

bool SaveFile::RemoveLeftoverTemporary(const std::filesystem::path& path) {
  const std::filesystem::path temporary = TemporaryFor(path);
  if (!RegularOrMissing(temporary)) return false;
  if (::unlink(temporary.c_str()) == 0) return true;
  if (errno == ENOENT) return false;
  ThrowErrno("cannot remove the leftover", temporary);
}
