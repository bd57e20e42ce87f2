#pragma once

#include <span>
#include <vector>

#include "engine/core/Weak.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiDrawItem.h"

struct ImDrawList;

namespace engine {

class FloatingJoystick;
class UiFonts;

// Draws the UI canvases into an ImGui draw list: a fresh UiWalk each call, every visible item in
// walk order (rectangles, rounded and circle images, the built-in icons, fills, rich-text labels
// with a soft shadow under light text), then the floating joystick where the finger holds it.
// The walk, the text layout and ImGui's buffers keep their storage, so a steady UI draws without
// allocating.
class UiDrawer {
 public:
  // `screenHeight` (pixels) flips the UI's bottom-left origin into ImGui's top-left one.
  void Draw(ImDrawList& list, const UiFonts& fonts, float screenHeight);
  // Draws the given items only (no walk, no joystick).
  void DrawItems(ImDrawList& list, std::span<const UiDrawItem> items, const UiFonts& fonts,
                 float screenHeight);
  // The walk of the latest Draw.
  std::span<const UiDrawItem> LastWalk() const { return _walk; }

  static void DrawJoystick(ImDrawList& list, const FloatingJoystick& joystick, float screenHeight);

 private:
  void DrawImage(ImDrawList& list, const UiDrawItem& item, float screenHeight);
  void DrawLabel(ImDrawList& list, const UiDrawItem& item, const UiFonts& fonts,
                 float screenHeight);
  const FloatingJoystick* FindJoystick();

  std::vector<UiDrawItem> _walk;
  TextLayout _layout;
  Weak<FloatingJoystick> _joystick;
  int _nextJoystickSearch = 0;  // frame count
};

}  // namespace engine
