#pragma once

#include <filesystem>

namespace engine {

// The folders the game makes for its own files (Data/ and Analytics/ in the data folder, and
// the data folder itself). A folder made here has its entry synced in its parent's folder, so
// that the folder, and what is then written in it, survives a power cut.
//
// The data folder may be a symbolic link to a folder elsewhere; the folders the game keeps
// inside it are its own and must be real folders: a link or a file in their place is refused
// with engine::FileRefused. Other failures throw std::system_error naming the path.
class OwnFolder {
 public:
  // Whether the folder is there; throws FileRefused for a link or anything else in its place.
  static bool Exists(const std::filesystem::path& folder);

  // Makes the folder, with any missing folders above it, unless it is there; refuses a link in
  // its place. Folders above it may be links.
  static void Make(const std::filesystem::path& folder);

  // Makes the folder unless it is there, a link to a folder being as good: for the data
  // folder itself.
  static void MakeReachable(const std::filesystem::path& folder);

  // Puts the folder's entries (a new file, a rename) on disk. Best effort: the entries are
  // in place either way, so a failure here is not worth failing their write for.
  static void Sync(const std::filesystem::path& folder);
};

}  // namespace engine
