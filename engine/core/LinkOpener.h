#pragma once

#include <string_view>

namespace engine {

// The desktop's link opener, xdg-open, started with the URL as its one argument and never
// through a shell. A frame never waits for it: every opener started is reaped without blocking
// at the input poll of later frames, and an exit that reports a failure is logged then.
// Main thread only.
class LinkOpener {
 public:
  // True when the opener started; false, with a warning, when it could not.
  static bool Open(std::string_view url);
};

}  // namespace engine
