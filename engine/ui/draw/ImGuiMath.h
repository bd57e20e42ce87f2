#pragma once

#include <imgui.h>

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/ui/UiRect.h"

// Conversions between the engine's screen space (pixels, origin bottom-left, +Y up) and Dear
// ImGui's (pixels, origin top-left, +Y down), and colour packing.
namespace engine::imguimath {

inline ImVec2 ToIm(glm::vec2 point, float screenHeight) {
  return {point.x, screenHeight - point.y};
}

struct ImRect {
  ImVec2 min;
  ImVec2 max;
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  ImVec2 Centre() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
};

inline ImRect ToIm(const UiRect::Rect& rect, float screenHeight) {
  return {{rect.min.x, screenHeight - rect.max.y}, {rect.max.x, screenHeight - rect.min.y}};
}

// RGBA in [0, 1] (clamped) to ImGui's packed colour.
inline ImU32 Pack(glm::vec4 color) {
  const glm::vec4 c = glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f;
  return IM_COL32(static_cast<int>(c.r), static_cast<int>(c.g), static_cast<int>(c.b),
                  static_cast<int>(c.a));
}

// The colour moved towards white (amount > 0) or black (amount < 0), alpha kept.
inline glm::vec4 Shade(glm::vec4 color, float amount) {
  const glm::vec3 target = amount > 0.f ? glm::vec3(1.f) : glm::vec3(0.f);
  return {glm::mix(glm::vec3(color), target, std::abs(amount)), color.a};
}

}  // namespace engine::imguimath
