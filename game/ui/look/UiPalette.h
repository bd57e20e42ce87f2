#pragma once

#include <glm/glm.hpp>

// The colours the game's UI pieces share, RGBA in [0, 1].
namespace UiPalette {

inline constexpr glm::vec4 kPanel{0.11f, 0.13f, 0.22f, 0.78f};      // dark translucent plates
inline constexpr glm::vec4 kTrack{0.16f, 0.18f, 0.29f, 0.85f};      // empty part of a bar
inline constexpr glm::vec4 kFill{0.36f, 0.85f, 0.38f, 1.f};         // filled part of a bar
inline constexpr glm::vec4 kGaugeFill{1.f, 0.55f, 0.12f, 1.f};      // speed and fever gauge
inline constexpr glm::vec4 kCoin{1.f, 0.80f, 0.16f, 1.f};           // coin gold
inline constexpr glm::vec4 kBadge{1.f, 0.80f, 0.16f, 1.f};          // level number discs
inline constexpr glm::vec4 kText{1.f, 1.f, 1.f, 1.f};               // text on dark plates
inline constexpr glm::vec4 kTextOnBadge{0.25f, 0.16f, 0.04f, 1.f};  // text on gold

}  // namespace UiPalette
