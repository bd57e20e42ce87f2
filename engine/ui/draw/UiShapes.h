#pragma once

#include <glm/glm.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/draw/ImGuiMath.h"

namespace engine {

// Paints the images' shapes into an ImGui draw list (ImGui coordinates). The built-in icons
// are drawn from primitives inside the largest centred square of the rectangle, in the
// image's colour with lighter and darker shades of it for their details.
class UiShapes {
 public:
  // `cornerRadius` (pixels) is used by rounded rectangles only.
  static void Paint(ImDrawList& list, ImageShape shape, const imguimath::ImRect& rect,
                    glm::vec4 color, float cornerRadius);
  // A pie from the top, clockwise, over `fraction` of a full turn, clipped to the draw list's
  // current clip rectangle.
  static void PaintPie(ImDrawList& list, ImVec2 centre, float radius, float fraction, ImU32 color);
};

}  // namespace engine
