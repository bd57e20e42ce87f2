/*
 * Guards a data folder with an flock held for as long as the object lives. Lock opens or creates
 * the file, checks it and takes the lock; the constructor then writes this process's pid into it,
 * which HolderOf reads back when a later process is turned away. Standard exceptions on the way
 * leave the constructor as DataFolderLockError, so callers have one type to catch.
 */
#include "game/profile/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <string>
#include <system_error>

#include "engine/core/FileRefused.h"
#include "engine/core/Log.h"
#include "engine/core/OwnFolder.h"
#include "game/profile/DataFolderLockError.h"

namespace {

[[noreturn]] void ThrowErrno(int error, const std::string& action,
                             const std::filesystem::path& path) {
  throw std::system_error(error, std::generic_category(), action + " " + path.string());
}

// The pid the holder wrote, as text; "unknown" while it has not written it yet.
std::string HolderOf(int fd) {
  char text[32];
  // A failed read and an empty file both end as "unknown", since only a positive length makes
  // text.
  const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  std::string pid = got > 0 ? std::string(text, static_cast<std::size_t>(got)) : std::string();
  while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
  return pid.empty() ? "unknown" : pid;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) try : _fd(Lock(folder)) {
  // The pid is only for the next one's message: a full disk does not stop the game for it.
  const std::string pid = std::to_string(::getpid()) + "\n";
  // Truncating first matters: "678" written over "12345" would otherwise leave a stray 5 on a
  // second line. A read-only descriptor fails here and keeps the old text.
  if (_fd >= 0 && ::ftruncate(_fd, 0) == 0) {
    const ssize_t written = ::pwrite(_fd, pid.data(), pid.size(), 0);
    (void)written;
  }
} catch (const DataFolderLockError&) {
  throw;
} catch (const std::exception& e) {
  throw DataFolderLockError(e.what());
}

int DataFolderLock::Lock(const std::filesystem::path& folder) {
  engine::OwnFolder::MakeReachable(folder);
  const std::filesystem::path path = folder / FileName;
  // O_NOFOLLOW refuses a link at this path, O_NONBLOCK keeps a pipe there from hanging the open,
  // and O_CLOEXEC keeps child processes from holding the lock on.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  // Saved now because the second open may overwrite errno; messages below report the first
  // failure.
  const int error = fd < 0 ? errno : 0;
  const bool unwritable = error == EACCES || error == EROFS;
  if (unwritable)  // flock needs no write access: a lock file already there still serves
    fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    engine::FileRefused::ThrowUnlessRegularOrMissing(path);
    if (unwritable) {
      engine::Log::Warning("DataFolderLock:: cannot make the lock " + path.string() + " (" +
                           std::generic_category().message(error) +
                           "); playing unlocked, as nothing can be saved there either");
      return -1;
    }
    ThrowErrno(error, "cannot open the lock", path);
  }
  try {
    struct stat status {};
    // Looks at the opened descriptor, not the path, so the file checked is the one that gets
    // locked.
    if (::fstat(fd, &status) != 0) ThrowErrno(errno, "cannot look at the lock", path);
    if (!S_ISREG(status.st_mode)) throw engine::FileRefused(path, status.st_mode);
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the other
    // game to end.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK)
        throw DataFolderLockError(folder.string() + " is in use by another knockline (pid " +
                                  HolderOf(fd) + ")");
      ThrowErrno(errno, "cannot lock", path);
    }
  } catch (...) {
    ::close(fd);
    // The constructor has not finished at this point, so the destructor will not run and the
    // descriptor must be closed here.
    throw;
  }
  return fd;
}

DataFolderLock::~DataFolderLock() {
  if (_fd >= 0) ::close(_fd);
}
