#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace testsupport {

// While it exists, no file of this process may grow beyond `bytes`: a write past that point
// fails part way, as it does on a full disk (with "File too large" where a disk says "No
// space left on device"), instead of the signal that would end the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &_before);
    _handler = ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, _before.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &_before);
    ::signal(SIGXFSZ, _handler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit _before{};
  sighandler_t _handler = SIG_DFL;
};

}  // namespace testsupport
