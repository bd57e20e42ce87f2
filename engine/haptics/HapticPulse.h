#pragma once

#include <string_view>

namespace engine {

// The pulse strengths the game plays: medium for merges and gates, heavy for broken joints.
enum class HapticPulse { Medium, Heavy };

constexpr std::string_view HapticPulseName(HapticPulse pulse) {
  return pulse == HapticPulse::Heavy ? "heavy" : "medium";
}

// How long a pulse lasts on every device: short for merges and gates, longer for a broken
// joint, as phones' medium and heavy impacts feel.
constexpr unsigned HapticPulseMilliseconds(HapticPulse pulse) {
  return pulse == HapticPulse::Heavy ? 90 : 40;
}

}  // namespace engine
