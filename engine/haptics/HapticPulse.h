#pragma once

#include <string_view>

namespace engine {

// The pulse strengths the game plays: medium for merges and gates, heavy for broken joints.
enum class HapticPulse { Medium, Heavy };

constexpr std::string_view HapticPulseName(HapticPulse pulse) {
  return pulse == HapticPulse::Heavy ? "heavy" : "medium";
}

}  // namespace engine
