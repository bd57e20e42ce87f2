/*
 * Paints the walk's items into an ImGui draw list, back to front. Draw rebuilds the walk, hands it
 * to DrawItems and puts the joystick over everything else. Positions stay in the UI's bottom-left
 * space until each draw method converts them with ToIm, after which larger y means lower on the
 * screen. The walk, the text layout and the joystick reference are kept between calls.
 */
#include "engine/ui/draw/UiDrawer.h"

#include <imgui.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiWalk.h"
#include "engine/ui/draw/ImGuiMath.h"
#include "engine/ui/draw/UiFonts.h"
#include "engine/ui/draw/UiShapes.h"

namespace engine {
namespace {

using imguimath::ImRect;
using imguimath::Pack;
using imguimath::ToIm;

constexpr int kJoystickSearchInterval = 30;  // frames between searches while there is none
constexpr float kHandleRadius = 0.34f;       // of the joystick's radius
constexpr glm::vec4 kHandleColor{1.f, 1.f, 1.f, 0.45f};

bool IsLight(glm::vec4 color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b > 0.6f; }

}  // namespace

void UiDrawer::Draw(ImDrawList& list, const UiFonts& fonts, float screenHeight) {
  UiWalk::Build(_walk);
  DrawItems(list, _walk, fonts, screenHeight);
  if (const FloatingJoystick* joystick = FindJoystick(); joystick && joystick->IsShown())
    DrawJoystick(list, *joystick, screenHeight);
}

void UiDrawer::DrawItems(ImDrawList& list, std::span<const UiDrawItem> items, const UiFonts& fonts,
                         float screenHeight) {
  for (const UiDrawItem& item : items) {
    if (!item.visible) continue;
    if (item.image) DrawImage(list, item, screenHeight);
    if (item.label) DrawLabel(list, item, fonts, screenHeight);
  }
}

void UiDrawer::DrawImage(ImDrawList& list, const UiDrawItem& item, float screenHeight) {
  const ImRect rect = ToIm(item.screenRect, screenHeight);
  // A full radial fill falls through to the ordinary shape below.
  if (item.fill == FillMethod::Radial && item.fillAmount < 1.f) {
    // A circle's pie reaches half the shorter side. For other shapes it reaches the corners, and
    // the clip rectangle cuts off the excess: a 60 by 80 rectangle gives 30 for the circle and 50
    // otherwise.
    const float radius = item.shape == ImageShape::Circle
                             ? std::min(rect.Width(), rect.Height()) * 0.5f
                             : std::hypot(rect.Width(), rect.Height()) * 0.5f;
    list.PushClipRect(rect.min, rect.max, true);
    UiShapes::PaintPie(list, rect.Centre(), radius, item.fillAmount, Pack(item.color));
    list.PopClipRect();
    return;
  }
  ImRect clip = rect;
  // Partial fills clip the full-size shape instead of resizing it, so its corners keep their form.
  // A width of 200 at 0.25 shows the left 50 pixels.
  if (item.fill == FillMethod::Horizontal) clip.max.x = rect.min.x + rect.Width() * item.fillAmount;
  // max.y is the bottom edge here, so the fill grows upwards: a height of 100 at 0.3 shows the
  // lowest 30 pixels.
  if (item.fill == FillMethod::Vertical) clip.min.y = rect.max.y - rect.Height() * item.fillAmount;
  const bool clipped = item.fill == FillMethod::Horizontal || item.fill == FillMethod::Vertical;
  if (clipped) list.PushClipRect(clip.min, clip.max, true);
  UiShapes::Paint(list, item.shape, rect, item.color, item.cornerRadius);
  // Each push needs its pop, or the clip would also cut the items drawn after this one.
  if (clipped) list.PopClipRect();
}

void UiDrawer::DrawLabel(ImDrawList& list, const UiDrawItem& item, const UiFonts& fonts,
                         float screenHeight) {
  const Label& label = *item.label;
  // The layout is shared by all labels, so its pieces have to be drawn before the next Build.
  _layout.Build(label, item.screenRect, item.scale.y, item.color, fonts);
  for (const TextLayout::Piece& piece : _layout.Pieces()) {
    // Pieces hold offsets into the label's text rather than copies, so the text must not change
    // between layout and drawing.
    const char* begin = label.Text().data() + piece.begin;
    const char* end = begin + piece.length;
    const ImVec2 at = ToIm(piece.topLeft, screenHeight);
    ImFont* font = fonts.Face(piece.bold);
    if (IsLight(piece.color)) {
      // Light text on a busy 3D picture reads better with a soft shadow under it.
      const float offset = std::max(1.f, piece.pixelSize * 0.05f);
      // The shadow goes in first, below the letters, and its alpha follows the piece's so both
      // fade together. It drops 2 pixels at size 40 and never less than 1.
      list.AddText(font, piece.pixelSize, ImVec2(at.x, at.y + offset),
                   Pack({0.f, 0.f, 0.f, 0.35f * piece.color.a}), begin, end);
    }
    list.AddText(font, piece.pixelSize, at, Pack(piece.color), begin, end);
  }
}

void UiDrawer::DrawJoystick(ImDrawList& list, const FloatingJoystick& joystick,
                            float screenHeight) {
  const ImVec2 centre = ToIm(joystick.ShownCentre(), screenHeight);
  const ImVec2 handle = ToIm(joystick.ShownHandle(), screenHeight);
  const float radius = joystick.Radius();
  // See-through, so the runner under the finger stays in sight.
  list.AddCircleFilled(centre, radius, Pack({0.f, 0.f, 0.f, 0.12f}));
  // Zero segments lets ImGui choose the count from the radius. The line is 3 pixels wide at radius
  // 100 and stays at 2 for small ones.
  list.AddCircle(centre, radius, Pack({1.f, 1.f, 1.f, 0.55f}), 0, std::max(2.f, radius * 0.03f));
  // Drawn after the base so that the handle lies on top; at radius 100 it measures 34.
  list.AddCircleFilled(handle, radius * kHandleRadius, Pack(kHandleColor));
  list.AddCircle(handle, radius * kHandleRadius, Pack({1.f, 1.f, 1.f, 0.8f}), 0,
                 std::max(1.5f, radius * 0.025f));
}

const FloatingJoystick* UiDrawer::FindJoystick() {
  if (const FloatingJoystick* joystick = _joystick.Get()) return joystick;
  // The scene search walks every object, so while there is no joystick it runs only now and then.
  if (Time::FrameCount() < _nextJoystickSearch) return nullptr;
  // Set before the result is known, so a failed search also waits: one at frame 10 allows the next
  // at frame 40.
  _nextJoystickSearch = Time::FrameCount() + kJoystickSearchInterval;
  _joystick = Scene::Current().FindObjectOfType<FloatingJoystick>();
  return _joystick.Get();
}

}  // namespace engine
