#pragma once

#include <cstdint>

namespace engine {

// The engine's shared random source: xorshift128, seedable so that a whole run can be
// replayed (--seed). Main thread only.
class Random {
 public:
  static constexpr std::uint32_t kDefaultSeed = 0x4B4E4F43u;

  static void InitState(std::uint32_t seed);
  static std::uint32_t NextUInt();
  static float Value();                      // [0, 1], both ends included
  static float Range(float min, float max);  // [min, max], both ends included
  static int Range(int min, int max);        // [min, max): max excluded; min when max <= min
  static void Reset() { InitState(kDefaultSeed); }
};

}  // namespace engine
