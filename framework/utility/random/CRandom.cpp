/*
 * Produces a repeatable integer sequence from a table of 55 numbers, with each draw replacing one
 * entry by the difference of two. SetSeed fills the table and resets both indices, so a seed fully
 * determines what follows. InternalSample is the single source of draws for the instance methods,
 * which scale its result; the vector Range uses the engine's source instead.
 */
#include "framework/utility/random/CRandom.h"

#include <chrono>
#include <limits>

#include "engine/core/Random.h"

namespace Utility {
namespace {

constexpr std::int32_t kSeedBase = 161803398;
constexpr std::int32_t kModulus = 2147483647;

// The generator's state arithmetic wraps in two's complement (a seed above the seed base
// leaves a negative element that later subtractions overflow); signed overflow is undefined
// in C++, so the wrap is done in unsigned arithmetic.
std::int32_t WrappingSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t TickCountSeed() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  // Keeps the low 32 bits. Generators created within the same millisecond get the same seed and
  // the same sequence.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms.count()));
}

}  // namespace

CRandom::CRandom() : CRandom(TickCountSeed()) {}

CRandom::CRandom(std::int32_t seed) { SetSeed(seed); }

void CRandom::SetSeed(std::int32_t seed) {
  _seed = seed;
  // The lowest int has no positive counterpart, so negating it would overflow. Other seeds lose
  // their sign: 5 and -5 give the same sequence.
  const std::int32_t s =
      seed == std::numeric_limits<std::int32_t>::min() ? kModulus : (seed < 0 ? -seed : seed);
  std::int32_t mj = kSeedBase - s;
  _seedArray[55] = mj;
  std::int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so i from 1 to 54 reaches each slot from 1 to 54 once: 21, 42, 8
    // and so on.
    const int ii = (21 * i) % 55;
    _seedArray[ii] = mk;
    mk = mj - mk;
    if (mk < 0) mk += kModulus;
    mj = _seedArray[ii];
  }
  for (int pass = 0; pass < 4; ++pass) {
    for (int i = 1; i < 56; ++i) {
      // The partner lies 31 slots ahead, cyclically: 1 pairs with 32, 25 with 1. Updating in place
      // makes later steps use already mixed values.
      _seedArray[i] = WrappingSub(_seedArray[i], _seedArray[1 + (i + 30) % 55]);
      if (_seedArray[i] < 0) _seedArray[i] += kModulus;
    }
  }
  // The first draw advances these to 1 and 22; the distance between them must be kept for the
  // sequence to stay the same.
  _inext = 0;
  _inextp = 21;
}

std::int32_t CRandom::InternalSample() {
  if (++_inext >= 56) _inext = 1;
  if (++_inextp >= 56) _inextp = 1;
  std::int32_t r = WrappingSub(_seedArray[_inext], _seedArray[_inextp]);
  // A result equal to the modulus would make Sample return 1.
  if (r == kModulus) --r;
  if (r < 0) r += kModulus;
  _seedArray[_inext] = r;
  return r;
}

double CRandom::Sample() { return InternalSample() * (1.0 / kModulus); }

double CRandom::SampleForLargeRange() {
  std::int32_t result = InternalSample();
  // The second draw only decides the sign. Shifting by 2147483646 then gives 0 to 4294967292, so
  // the quotient stays below 1.
  if (InternalSample() % 2 == 0) result = -result;
  return (static_cast<double>(result) + 2147483646.0) / 4294967293.0;
}

std::int32_t CRandom::Next() { return InternalSample(); }

std::int32_t CRandom::Next(std::int32_t maxValue) {
  return static_cast<std::int32_t>(Sample() * maxValue);
}

double CRandom::NextDouble() { return Sample(); }

std::int32_t CRandom::Range(std::int32_t minValue, std::int32_t maxValue) {
  // The full int range is 4294967295 wide, too much for 32 bits. For Range(5, 10), a sample of 0.5
  // gives 2.5, cut to 2, and returns 7.
  const std::int64_t range = static_cast<std::int64_t>(maxValue) - minValue;
  const double sample =
      range <= std::numeric_limits<std::int32_t>::max() ? Sample() : SampleForLargeRange();
  // In 64 bits, so that a reversed range (unchecked, as callers may rely on) cannot overflow.
  const auto offset = static_cast<std::int64_t>(sample * static_cast<double>(range));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(offset + minValue));
}

float CRandom::Range(float min, float max) {
  const float span = max - min;
  // Rounding to float can turn a sample just below 1 into max itself.
  return static_cast<float>(Sample() * span + min);
}

glm::vec3 CRandom::Range(glm::vec3 min, glm::vec3 max) {
  const float x = engine::Random::Range(min.x, max.x);
  const float y = engine::Random::Range(min.y, max.y);
  const float z = engine::Random::Range(min.z, max.z);
  return {x, y, z};
}

}  // namespace Utility
