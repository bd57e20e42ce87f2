#pragma once

#include <cstdint>
#include <cstring>

namespace testsupport {

// A float's bits, as std::bit_cast gives them where the library has it (the WebAssembly one
// has not).
inline std::uint32_t FloatBits(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace testsupport
