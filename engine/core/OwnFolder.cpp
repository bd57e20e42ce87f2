/*
 * Creates missing folders from the top down and syncs the parent after each one it makes. IsThere
 * sorts a path into folder, missing or exception, and MakeMissing climbs until it meets a folder
 * that exists, then creates on the way back. The follow flag decides whether a link at the end of
 * the requested path counts as a folder; for the folders above, it does.
 */
#include "engine/core/OwnFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/core/FileDescriptor.h"
#include "engine/core/FileRefused.h"

namespace engine {
namespace {

constexpr mode_t kFolderMode = 0755;

[[noreturn]] void ThrowErrno(const char* action, const std::filesystem::path& path) {
  throw std::system_error(errno, std::generic_category(),
                          std::string(action) + " " + path.string());
}

// "a/b/" names the folder "a/b".
std::filesystem::path WithoutTrailingSeparator(const std::filesystem::path& folder) {
  // Matters for refusing links: lstat on "a/b/" would follow a link at b, while "a/b" looks at the
  // link itself. The root "/" has no relative part and is kept.
  return folder.has_filename() || !folder.has_relative_path() ? folder : folder.parent_path();
}

std::filesystem::path ParentOf(const std::filesystem::path& folder) {
  const std::filesystem::path parent = folder.parent_path();
  // A bare name such as "Data" has an empty parent path, which means the current folder.
  return parent.empty() ? std::filesystem::path(".") : parent;
}

// Whether `folder` is there, looked at through a link at its end (`follow`) or not.
bool IsThere(const std::filesystem::path& folder, bool follow) {
  struct stat status {};
  const int looked = follow ? ::stat(folder.c_str(), &status) : ::lstat(folder.c_str(), &status);
  if (looked != 0) {
    // Below a file: not there, and making it stops at that file, naming it.
    if (errno == ENOENT || errno == ENOTDIR) return false;
    ThrowErrno("cannot look at", folder);
  }
  if (!S_ISDIR(status.st_mode)) throw FileRefused(folder, status.st_mode, "a folder");
  return true;
}

void MakeMissing(const std::filesystem::path& named, bool follow) {
  const std::filesystem::path folder = WithoutTrailingSeparator(named);
  if (IsThere(folder, follow)) return;
  const std::filesystem::path parent = ParentOf(folder);
  // "/" and "." are their own parents here, which ends the recursion.
  if (parent != folder) MakeMissing(parent, true);
  if (::mkdir(folder.c_str(), kFolderMode) != 0) {
    if (errno == EEXIST && IsThere(folder, follow)) return;  // made by someone else meanwhile
    ThrowErrno("cannot make the folder", folder);
  }
  OwnFolder::Sync(parent);
}

}  // namespace

bool OwnFolder::Exists(const std::filesystem::path& folder) { return IsThere(folder, false); }

void OwnFolder::Make(const std::filesystem::path& folder) { MakeMissing(folder, false); }

void OwnFolder::MakeReachable(const std::filesystem::path& folder) { MakeMissing(folder, true); }

void OwnFolder::Sync(const std::filesystem::path& folder) {
  const FileDescriptor fd(
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() >= 0) (void)::fsync(fd.Get());
}

}  // namespace engine
