#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>

namespace Utility {

// A seedable pseudo-random generator whose sequence for a seed is fixed by its algorithm:
// Knuth's subtractive generator (seed base 161803398, modulus 2147483647), so saved seeds
// replay the same values on every platform. Not safe for concurrent use.
class CRandom {
 public:
  CRandom();  // seeded with the millisecond tick count
  explicit CRandom(std::int32_t seed);

  std::int32_t Seed() const { return _seed; }
  void SetSeed(std::int32_t seed);

  std::int32_t Next();                       // [0, 2147483646]
  std::int32_t Next(std::int32_t maxValue);  // Sample() * maxValue, truncated; unchecked
  double NextDouble();                       // [0, 1)

  // [minValue, maxValue); ranges wider than 2^31 - 1 take a two-draw sample. Unchecked order.
  std::int32_t Range(std::int32_t minValue, std::int32_t maxValue);
  // Sample() * (max - min) + min; the difference is taken in single precision.
  float Range(float min, float max);

  // x, y and z, in that order, from the engine's shared random source; no CRandom state.
  static glm::vec3 Range(glm::vec3 min, glm::vec3 max);

 protected:
  double Sample();  // [0, 1)

 private:
  std::int32_t InternalSample();
  double SampleForLargeRange();

  std::int32_t _seed = 0;
  std::array<std::int32_t, 56> _seedArray{};  // element 0 is never used
  std::int32_t _inext = 0;
  std::int32_t _inextp = 0;
};

}  // namespace Utility
