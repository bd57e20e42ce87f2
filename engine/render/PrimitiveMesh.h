#pragma once

#include <array>
#include <string_view>

namespace engine {

// The built-in meshes every model of the game is made of. Unit sizes, centred on the origin:
// box 1x1x1; sphere diameter 1; capsule diameter 1, height 2 along Y; cylinder diameter 1,
// height 2 along Y; plane 10x10 in XZ facing +Y; quad 1x1 in XY facing -Z.
enum class PrimitiveMesh { Box, Sphere, Capsule, Cylinder, Plane, Quad };

constexpr std::string_view PrimitiveMeshName(PrimitiveMesh mesh) {
  constexpr std::array<std::string_view, 6> kNames = {"Box",      "Sphere", "Capsule",
                                                      "Cylinder", "Plane",  "Quad"};
  return kNames.at(static_cast<std::size_t>(mesh));
}

}  // namespace engine
