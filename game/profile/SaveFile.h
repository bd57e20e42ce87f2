#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

// File operations behind the save: whole-file reads, atomic replacement, and keeping an
// unreadable file's bytes. Failures throw std::system_error whose message names the path.
class SaveFile {
 public:
  static std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path);

  // Writes `bytes` to "<path>.tmp" in the same folder, syncs it to disk, then renames it over
  // `path`: an interrupted save leaves either the old file or the new one, never a mix. The
  // folder must exist.
  static void WriteAtomically(const std::filesystem::path& path,
                              std::span<const std::uint8_t> bytes);

  // Moves the file aside to the first free name of "<path><suffix>", "<path><suffix>.2", ...
  // and returns that name, so that a later save cannot overwrite bytes nobody could read.
  static std::filesystem::path KeepAside(const std::filesystem::path& path,
                                         std::string_view suffix = ".unreadable");
};
