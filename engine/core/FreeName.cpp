/*
 * Tries candidate names in turn and returns the first free one without creating it, so the name is
 * known free only at that moment.
 */
#include "engine/core/FreeName.h"

#include <string>
#include <system_error>

namespace engine {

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

}  // namespace engine
