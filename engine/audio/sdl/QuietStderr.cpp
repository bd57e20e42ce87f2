/*
 * Points the standard error descriptor at /dev/null and later restores it from the duplicate in
 * _saved.
 */
#include "engine/audio/sdl/QuietStderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace engine {

QuietStderr::QuietStderr() {
  std::fflush(stderr);
  const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;  // then the lines show: nothing worse
  _saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (_saved >= 0 && ::dup2(nowhere, STDERR_FILENO) < 0) {
    ::close(_saved);
    _saved = -1;
  }
  ::close(nowhere);
}

QuietStderr::~QuietStderr() {
  if (_saved < 0) return;
  // Text buffered meanwhile must go to /dev/null before the descriptor is restored.
  std::fflush(stderr);
  ::dup2(_saved, STDERR_FILENO);
  ::close(_saved);
}

}  // namespace engine
