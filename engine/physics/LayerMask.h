#pragma once

#include <cstdint>

namespace engine {

// A set of the 32 layers, one bit per layer: which layers a cast may hit.
struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask Everything() { return {~0u}; }
  static constexpr LayerMask Nothing() { return {0u}; }
  // Everything but "Ignore Raycast" (layer 2): what a cast hits when no mask is given.
  static constexpr LayerMask DefaultRaycast() { return {~(1u << 2)}; }
  // The layer is taken modulo 32, so layer 33 means layer 1.
  static constexpr LayerMask FromLayer(int layer) { return {1u << (layer & 31)}; }

  constexpr bool Contains(int layer) const { return (bits >> (layer & 31)) & 1u; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace engine
