#pragma once

namespace engine {

// While it lives, the process's standard error goes nowhere; it comes back when it is
// destroyed. For calls into libraries that print their own error lines where the caller
// reports the failure itself (ALSA's, through SDL, when there is no sound device). Main
// thread, for calls that take moments: whatever another thread writes meanwhile is lost.
class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int _saved = -1;  // standard error as it was; -1 when it could not be set aside
};

}  // namespace engine
