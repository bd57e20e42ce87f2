/*
 * Looks for the content folder beside the running program, found through Linux's /proc/self/exe,
 * and then in the source tree.
 */
#include "app/knockline/ShippedContent.h"

#include <system_error>

namespace fs = std::filesystem;

std::filesystem::path ShippedContent() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  // If the link cannot be read, the first candidate is content/ in the working directory.
  const fs::path beside = error ? fs::path("content") : program.parent_path() / "content";
  if (fs::is_directory(beside, error)) return beside;
  const fs::path built = fs::path(KNOCKLINE_SOURCE_DIR) / "content";
  if (fs::is_directory(built, error)) return built;
  return beside;
}
