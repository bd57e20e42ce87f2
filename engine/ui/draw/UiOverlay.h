#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/draw/DebugPanelWindow.h"
#include "engine/ui/draw/UiDrawer.h"
#include "engine/ui/draw/UiFonts.h"

struct ImDrawData;
struct ImDrawList;
struct ImGuiContext;

namespace engine {

struct UiOverlayOptions {
  UiFontFiles fonts;
  bool debugPanelOpen = false;
};

// Everything drawn over the 3D picture, as Dear ImGui draw data, without GL: the world labels
// through the main camera, then the UI canvases, then the notice when there is one, then the
// debug options panel when open. It owns
// its ImGui context (no ini or log files written) and its fonts, and installs the fonts' metrics
// for label layout while it lives. One per window; main thread only.
class UiOverlay {
 public:
  explicit UiOverlay(const UiOverlayOptions& options = {});
  ~UiOverlay();
  UiOverlay(const UiOverlay&) = delete;
  UiOverlay& operator=(const UiOverlay&) = delete;

  // The pointer for the debug panel, in screen pixels with the origin top-left.
  void OnPointerMoved(float x, float y);
  void OnPointerButton(bool down);
  // Whether the pointer is over the panel, as of the latest frame: the game should not get it.
  bool WantsPointer() const;

  DebugPanelWindow& Panel() { return _panel; }
  const DebugPanelWindow& Panel() const { return _panel; }
  const UiFonts& Fonts() const { return *_fonts; }
  ImGuiContext* Context() const { return _context; }
  const UiDrawer& Drawer() const { return _drawer; }

  // A line for the player that stays over the game, at the foot of the screen below the
  // screens' buttons, from the next frame on until it is set empty (so a persistent problem
  // is seen whatever screen shows). Long text wraps.
  void SetNotice(std::string_view text) { _notice = text; }

  // One frame: the UI lays out in Screen pixels; `framebufferWidth`/`Height` (pixels) scale
  // that to the target when they differ. `deltaTime` in seconds. The draw data is ImGui's,
  // valid until the next Draw.
  ImDrawData& Draw(int framebufferWidth, int framebufferHeight, float deltaTime);
  // The start-up splash instead of a frame: a full plate in the game's colours with `title`
  // large in the middle.
  ImDrawData& DrawSplash(int framebufferWidth, int framebufferHeight, float deltaTime,
                         std::string_view title);

 private:
  // Starts an ImGui frame sized for the screen; returns the screen's height in pixels.
  float BeginFrame(int framebufferWidth, int framebufferHeight, float deltaTime);
  void DrawNotice(ImDrawList& list) const;

  ImGuiContext* _context = nullptr;
  std::unique_ptr<UiFonts> _fonts;
  UiDrawer _drawer;
  DebugPanelWindow _panel;
  std::string _notice;
};

}  // namespace engine
