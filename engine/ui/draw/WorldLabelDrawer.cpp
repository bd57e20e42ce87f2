/*
 * Walks the render world's labels once per call, projecting each and drawing it straight into the
 * list. Size comes from the depth, with a floor from the label or the world look, and the position
 * then depends on that size and the measured width. A label gets either an outline or a shadow.
 * Labels appear in the order the render world gives them, not sorted by depth.
 */
#include "engine/ui/draw/WorldLabelDrawer.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderLook.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/draw/ImGuiMath.h"
#include "engine/ui/draw/OutlinedText.h"
#include "engine/ui/draw/UiFonts.h"

namespace engine {

void WorldLabelDrawer::Draw(ImDrawList& list, const Camera& camera, const UiFonts& fonts,
                            float screenHeight) {
  // How many pixels one world unit covers at depth 1. With a 90 degree field of view and a screen
  // 1000 high it is 500, so a label of size 1 at depth 10 gets letters 50 pixels high.
  const float pixelsPerUnitAtUnitDistance =
      static_cast<float>(Screen::Height()) /
      (2.f * std::tan(glm::radians(camera.FieldOfView()) * 0.5f));
  const RenderLookSettings& look = RenderLook::Get();
  // The full screen height: the minimum sizes are shares of it, so 0.02 on a screen 1920 high
  // means at least 38.4 pixels.
  const float minPixels = static_cast<float>(Screen::Height());
  for (const TextLabel* label : RenderWorld::TextLabels()) {
    if (label->Text().empty() || label->Color().a <= 0.f) continue;
    const glm::vec3 screen = camera.WorldToScreenPoint(label->transform().Position());
    // Has to come before the division by this depth.
    if (screen.z <= camera.NearClipPlane()) continue;
    // Far labels keep a readable size: a number smaller than this on a phone is a smudge.
    const float pixelSize =
        std::max(label->Size() * pixelsPerUnitAtUnitDistance / screen.z,
                 std::max(label->MinScreenHeight(), look.labelMinScreenHeight) * minPixels);
    if (pixelSize < kMinPixelSize) continue;
    ImFont* font = fonts.Bold();
    const char* begin = label->Text().data();
    const char* end = begin + label->Text().size();
    const float width = font->CalcTextSizeA(pixelSize, FLT_MAX, 0.f, begin, end).x;
    ImVec2 at = imguimath::ToIm(glm::vec2(screen), screenHeight);
    // The projected point is the middle of the line, while ImGui places text by its top left
    // corner.
    at.y -= pixelSize * 0.5f;
    if (label->Alignment() == LabelAlignment::Center) at.x -= width * 0.5f;
    if (label->Alignment() == LabelAlignment::Right) at.x -= width;
    // Colour and width come from the same source: a label with a visible outline colour of its own
    // does not take the look's width.
    const bool own = label->OutlineColor().a > 0.f;
    if (own || look.labelOutlineColor.a > 0.f) {
      OutlinedText::Add(list, font, pixelSize, at, begin, end, label->Color(),
                        own ? label->OutlineColor() : look.labelOutlineColor,
                        pixelSize * (own ? label->OutlineWidth() : look.labelOutlineWidth));
      continue;
    }
    // At least one pixel, so small labels keep a shadow; letters 50 pixels high get 3.
    const float shadow = std::max(1.f, pixelSize * 0.06f);
    list.AddText(font, pixelSize, ImVec2(at.x + shadow * 0.5f, at.y + shadow),
                 imguimath::Pack({0.f, 0.f, 0.f, 0.45f * label->Color().a}), begin, end);
    list.AddText(font, pixelSize, at, imguimath::Pack(label->Color()), begin, end);
  }
}

}  // namespace engine
