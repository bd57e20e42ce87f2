#pragma once

namespace engine {

// What the platform the game is built for can do, for the few parts that differ. Code branches
// on it with `if constexpr`, so a call the platform lacks is never compiled into it.
struct Platform {
#if defined(__EMSCRIPTEN__)
  static constexpr bool kStartsPrograms = false;  // a browser starts no other program
#else
  static constexpr bool kStartsPrograms = true;
#endif
};

}  // namespace engine
