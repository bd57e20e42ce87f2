#include "engine/core/Random.h"

namespace engine {
namespace {

struct State {
  std::uint32_t x, y, z, w;
};

State s_state;

}  // namespace

void Random::InitState(std::uint32_t seed) {
  // Spread the seed over the four words the way a linear congruential step does, so that
  // neighbouring seeds give unrelated sequences and no word is zero.
  s_state.x = seed;
  s_state.y = s_state.x * 1812433253u + 1u;
  s_state.z = s_state.y * 1812433253u + 1u;
  s_state.w = s_state.z * 1812433253u + 1u;
}

std::uint32_t Random::NextUInt() {
  std::uint32_t t = s_state.x ^ (s_state.x << 11);
  s_state.x = s_state.y;
  s_state.y = s_state.z;
  s_state.z = s_state.w;
  s_state.w = s_state.w ^ (s_state.w >> 19) ^ t ^ (t >> 8);
  return s_state.w;
}

float Random::Value() {
  // 23 bits over 2^23 - 1 so that both 0 and 1 can come out.
  return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(NextUInt() % span));
}

namespace {
const bool s_seeded = (Random::InitState(Random::kDefaultSeed), true);
}

}  // namespace engine
