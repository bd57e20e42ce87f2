/*
 * Paints a string as up to eight offset copies in the outline colour and then once in the fill
 * colour, so the fill ends up on top.
 */
#include "engine/ui/draw/OutlinedText.h"

#include "engine/ui/draw/ImGuiMath.h"

namespace engine {
namespace {
// Round the glyph: the four sides and, pulled in to stay on the circle, the four corners.
constexpr float kDiagonal = 0.7071f;
// Unit offsets, scaled by the ring's thickness: at 4 pixels a side copy moves 4 and a corner copy
// about 2.8 on each axis.
const ImVec2 kRing[] = {{1.f, 0.f},
                            {-1.f, 0.f},
                            {0.f, 1.f},
                            {0.f, -1.f},
                            {kDiagonal, kDiagonal},
                            {-kDiagonal, kDiagonal},
                            {kDiagonal, -kDiagonal},
                            {-kDiagonal, -kDiagonal}};
}  // namespace

void OutlinedText::Add(ImDrawList& list, ImFont* font, float pixelSize, ImVec2 at,
                       const char* begin, const char* end, glm::vec4 fill, glm::vec4 outline,
                       float ringPixels) {
  // An invisible outline skips the eight extra draws.
  if (ringPixels >= 0.5f && outline.a > 0.f) {
    // An outline alpha of 0.8 under a fill at 0.5 is drawn at 0.4.
    const ImU32 ring = imguimath::Pack({glm::vec3(outline), outline.a * fill.a});
    for (const ImVec2 offset : kRing)
      list.AddText(font, pixelSize,
                   ImVec2(at.x + offset.x * ringPixels, at.y + offset.y * ringPixels), ring, begin,
                   end);
  }
  // Must come after the ring, which would otherwise cover the letters.
  list.AddText(font, pixelSize, at, imguimath::Pack(fill), begin, end);
}

}  // namespace engine
