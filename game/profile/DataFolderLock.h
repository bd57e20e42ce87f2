#pragma once

#include <filesystem>
#include <string_view>

// One game per data folder: two on one folder would overwrite each other's progress, and one
// starting would remove the other's save in flight. A program that plays or writes a save
// holds this lock on its data folder from before the profile loads until it ends.
//
// The lock is an exclusive flock on "<data folder>/knockline.lock", which holds the holder's
// pid as text for the message of the next one. The kernel drops it with the process, so a
// lock left by a killed process never blocks. The file itself stays (removing it would let a
// third process lock a new file while a second still waits on the old one). Not shared with
// child processes.
class DataFolderLock {
 public:
  static constexpr std::string_view FileName = "knockline.lock";

  // Makes the data folder when it is missing (it may be a link to a folder), then takes the
  // lock. Throws DataFolderLockError when another process holds it, when something other
  // than a regular file stands at the lock's path, or when the file cannot be made. A folder
  // this process may not write in (read-only, or another user's) is locked through a lock file
  // already there, or else not at all, with a warning: nothing can be saved there by this
  // process anyway, so it cannot overwrite another's progress.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();  // releases the lock
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  static int Lock(const std::filesystem::path& folder);  // the locked file's descriptor

  int _fd = -1;  // -1: a folder this process cannot write in, left unlocked
};
