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
  // Closes it now, for a caller that must know the close worked (a write is only sure then).
  bool Close() {
    if (_fd < 0) return true;
    const bool closed = ::close(_fd) == 0;
    _fd = -1;
    return closed;
  }

 private:
  int _fd;
};

}  // namespace engine
