#include "engine/core/CappedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/FileDescriptor.h"

namespace engine {

namespace {

// What a file that is not a regular one is, in the words of the refusal.
std::string NotRegular(mode_t mode) {
  if (S_ISDIR(mode)) return "this is a folder, not a file";
  const char* kind = S_ISFIFO(mode)   ? "a FIFO"
                     : S_ISCHR(mode)  ? "a character device"
                     : S_ISBLK(mode)  ? "a block device"
                     : S_ISSOCK(mode) ? "a socket"
                                      : "neither file nor folder";
  return std::string("not a regular file (") + kind + ")";
}

std::string Limit(std::size_t cap, std::string_view holder) {
  return std::string(holder) + " may hold (" + FormatFileSize(cap) + ")";
}

}  // namespace

std::string FormatFileSize(std::size_t bytes) {
  constexpr std::size_t kKiB = 1024, kMiB = kKiB * 1024;
  if (bytes < kKiB) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
  const std::size_t unit = bytes < kMiB ? kKiB : kMiB;
  const char* name = unit == kKiB ? " KiB" : " MiB";
  const std::size_t tenths = bytes / unit * 10 + ((bytes % unit) * 10 + unit - 1) / unit;
  if (tenths % 10 == 0) return std::to_string(tenths / 10) + name;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + name;
}

std::string ReadCappedFile(const std::filesystem::path& file, std::size_t cap,
                           std::string_view holder) {
  // Non-blocking, so that opening a FIFO with no writer returns at once instead of waiting.
  const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) {
    const int error = errno;
    struct stat status {};
    if (error == ENOENT) throw CappedFileError(file, "the file is missing");
    // A socket cannot be opened at all; say what it is rather than the system's words.
    if (::stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
      throw CappedFileError(file, NotRegular(status.st_mode));
    throw CappedFileError(file, std::string("the file cannot be read: ") + std::strerror(error));
  }
  struct stat status {};
  if (::fstat(fd.Get(), &status) != 0)
    throw CappedFileError(file, std::string("the file cannot be read: ") + std::strerror(errno));
  if (!S_ISREG(status.st_mode)) throw CappedFileError(file, NotRegular(status.st_mode));
  const auto size = static_cast<std::size_t>(status.st_size);
  if (size > cap)
    throw CappedFileError(file, FormatFileSize(size) + " is more than " + Limit(cap, holder));

  // The size can change while the file is read: take no more than one byte past the cap.
  std::string text(size, '\0');
  std::size_t read = 0;
  for (;;) {
    if (read == text.size()) {
      if (text.size() > cap) break;
      text.resize(std::min(cap + 1, text.size() + 65536));
    }
    const ssize_t got = ::read(fd.Get(), text.data() + read, text.size() - read);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0)
      throw CappedFileError(
          file, std::string("the file cannot be read to its end: ") + std::strerror(errno));
    if (got == 0) break;
    read += static_cast<std::size_t>(got);
  }
  if (read > cap)
    throw CappedFileError(file, "grew while it was read to more than " + Limit(cap, holder));
  text.resize(read);
  return text;
}

}  // namespace engine
