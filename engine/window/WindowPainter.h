#pragma once

#include <glm/glm.hpp>
#include <string_view>

namespace engine {

// What draws the window's frames: the 3D world, then the overlay (UI, labels, debug panel)
// over it. Made and destroyed while the window's GL context is current. The host calls the
// two draws in its frame's Render slot, in this order, and times each.
class WindowPainter {
 public:
  virtual ~WindowPainter() = default;

  // `width`, `height`: the drawable in pixels. While `splash` is true the host is still
  // showing the start-up splash and the painter shows that instead of the game.
  virtual void PaintWorld(int width, int height, bool splash) = 0;
  virtual void PaintOverlay(int width, int height, float deltaTime, bool splash,
                            std::string_view title) = 0;

  // The overlay's pointer (drawable pixels, origin top-left) and whether a press now would be
  // the overlay's (the pointer is over one of its panels).
  virtual void OverlayPointerMoved(glm::vec2 position) = 0;
  virtual void OverlayPointerButton(bool down) = 0;
  virtual bool OverlayWantsPointer() const = 0;
  virtual void ToggleDebugPanel() = 0;

  // Makes every GPU object again in the context current now, the old ones forgotten: a browser
  // that restores a lost WebGL context hands back one without them. Throws std::runtime_error
  // when the drawing cannot start again; nothing is then drawn until a later rebuild succeeds.
  virtual void RebuildGpuResources() = 0;
};

}  // namespace engine
