#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace engine {

// Something other than what the game keeps there stands at one of its own paths in the data
// folder: a symbolic link, a folder, a device or a pipe where a file goes, or a link or a file
// where a folder goes. The game reads, writes and moves nothing through it. The message names
// the path and what stands there.
class FileRefused : public std::runtime_error {
 public:
  // `mode` as lstat gives it; `expected` what belongs there ("a regular file", "a folder").
  FileRefused(const std::filesystem::path& path, mode_t mode,
              std::string_view expected = "a regular file");

  // The refusal when something other than a regular file stands at `path` (links not
  // followed); nothing for a missing path, or one that cannot be looked at, for the caller's
  // own operation to fail on and say why.
  static std::optional<FileRefused> Of(const std::filesystem::path& path);
  // Throws what Of finds.
  static void ThrowUnlessRegularOrMissing(const std::filesystem::path& path);
};

}  // namespace engine
