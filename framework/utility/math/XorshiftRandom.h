#pragma once

#include <cstdint>

namespace Utility {

// The small xorshift generator that goes with the vector math (32-bit state; shifts 13 left,
// 17 right, 5 left). Constructing it takes one step from the seed, so the stored state is
// never the seed itself. A zero state would repeat zero forever, so a zero seed is replaced by
// a fixed non-zero one.
struct XorshiftRandom {
  std::uint32_t state = 0;

  explicit XorshiftRandom(std::uint32_t seed) : state(seed != 0 ? seed : kZeroSeedReplacement) {
    NextState();
  }

  // Advances the state and returns the value it had before.
  std::uint32_t NextState() {
    const std::uint32_t previous = state;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return previous;
  }

  // [0, 1), from the top 24 bits.
  float NextFloat() { return static_cast<float>(NextState() >> 8) * (1.f / 16777216.f); }

  static constexpr std::uint32_t kZeroSeedReplacement = 0x6E624EB7u;
};

}  // namespace Utility
