/*
 * Looks at what stands at a path and turns anything but a regular file into an exception that
 * names its kind. Of returns that refusal as a value, and ThrowUnlessRegularOrMissing throws it.
 */
#include "engine/core/FileRefused.h"

#include <sys/stat.h>

#include <string>

namespace engine {
namespace {

std::string_view KindOf(mode_t mode) {
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISDIR(mode)) return "a folder";
  // Needed for callers that expect a folder and find a file.
  if (S_ISREG(mode)) return "a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "something unknown";
}

}  // namespace

FileRefused::FileRefused(const std::filesystem::path& path, mode_t mode, std::string_view expected)
    : std::runtime_error(path.string() + " is " + std::string(KindOf(mode)) + ", not " +
                         std::string(expected) + "; nothing is read, written or moved through it") {
}

std::optional<FileRefused> FileRefused::Of(const std::filesystem::path& path) {
  struct stat status {};
  // stat would report a link's target and let a link to a regular file through; lstat reports the
  // link itself.
  if (::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
    return FileRefused(path, status.st_mode);
  return std::nullopt;
}

void FileRefused::ThrowUnlessRegularOrMissing(const std::filesystem::path& path) {
  if (std::optional<FileRefused> refused = Of(path)) throw *refused;
}

}  // namespace engine
