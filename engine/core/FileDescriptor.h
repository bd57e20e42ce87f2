#pragma once

#include <unistd.h>

namespace engine {

// An open file descriptor, closed on every way out of the scope that owns it.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : _fd(fd) {}
  ~FileDescriptor() {
    if (_fd >= 0) ::close(_fd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return _fd; }  // negative when the open failed

 private:
  int _fd;
};

}  // namespace engine
