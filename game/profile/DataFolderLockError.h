#pragma once

#include <stdexcept>

// The data folder cannot be locked: another knockline holds it ("DIR is in use by another
// knockline (pid N)", the line both programs print), or the lock file cannot be made there.
// The message names the folder or the file.
class DataFolderLockError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
