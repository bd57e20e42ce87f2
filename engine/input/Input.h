#pragma once

#include <glm/glm.hpp>

namespace engine {

// The primary pointer (mouse button 0 or the first touch) as the game reads it during a frame.
// Positions are screen pixels, origin bottom-left, +Y up (see Screen). Every source (the SDL
// host, tests, scripts, the autoplay bot) goes through the same injection calls; the frame's
// Input slot turns what was injected since the last frame into this frame's state.
class Input {
 public:
  static bool PointerDown();             // went down in this frame
  static bool PointerHeld();             // down now (also in the frame it went down)
  static bool PointerUp();               // came up in this frame
  static glm::vec2 PointerPosition();    // last known position

  // Injection, applied at the next frame's input poll, in call order.
  static void InjectPointerDown(glm::vec2 position);
  static void InjectPointerMove(glm::vec2 position);
  static void InjectPointerUp(glm::vec2 position);

  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  // Forgets this frame's pressed and released edges and any pending injection.
  static void ResetInputAxes();
  static void Reset();
};

}  // namespace engine
