#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/input/Touch.h"

namespace engine {

// One injected input, as the frame's poll applies it: a finger down, moved or up at a screen
// position, or the key axis's new value (fingerId unused).
struct InputEvent {
  enum class Kind { Down, Move, Up, Axis };
  Kind kind = Kind::Move;
  int fingerId = 0;
  glm::vec2 value{0.f};

  bool operator==(const InputEvent&) const = default;
};

// The primary pointer (mouse button 0 or the first touch) as the game reads it during a frame.
// Positions are screen pixels, origin bottom-left, +Y up (see Screen). Every source (the SDL
// host, tests, scripts, the autoplay bot) goes through the same injection calls; the frame's
// Input slot turns what was injected since the last frame into this frame's state.
class Input {
 public:
  static bool PointerDown();           // went down in this frame
  static bool PointerHeld();           // down now (also in the frame it went down)
  static bool PointerUp();             // came up in this frame
  static glm::vec2 PointerPosition();  // last known position

  // Injection, applied at the next frame's input poll, in call order.
  static void InjectPointerDown(glm::vec2 position);
  static void InjectPointerMove(glm::vec2 position);
  static void InjectPointerUp(glm::vec2 position);

  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  // Forgets this frame's pressed and released edges, the axis and any pending injection. A
  // pending release still lifts its finger (without an edge), so nothing is left held forever.
  static void ResetInputAxes();
  static void Reset();

  // Fingers. The pointer calls above are finger kPointerFinger (the mouse). The primary pointer
  // is the finger that went down while no other primary was held; other fingers never take it
  // over. With multi-touch off, a finger that goes down while another is held is ignored, and
  // switching it off drops every finger but the primary at the next poll. A down for a finger
  // already held counts as its release and a new press (the host lost the release); a move or
  // release of a finger that is not down is ignored, except that moving the pointer finger
  // with nothing held moves PointerPosition (mouse hover). Non-finite values are dropped with
  // a warning line.
  static constexpr int kPointerFinger = 0;
  static constexpr int kMaxTouches = 10;  // further fingers are ignored
  static void InjectTouchDown(int fingerId, glm::vec2 position);
  static void InjectTouchMove(int fingerId, glm::vec2 position);
  static void InjectTouchUp(int fingerId, glm::vec2 position);
  static int TouchCount();                  // fingers down now or released in this frame
  static const Touch& GetTouch(int index);  // 0 to TouchCount() - 1, in the order they went down

  // A 2D axis from keys (the desktop's arrow keys), each component clamped to [-1, 1]; it
  // holds its value until the next injection. The floating joystick reads it while no finger
  // holds the joystick.
  static void InjectAxis(glm::vec2 value);
  static glm::vec2 Axis();

  // Any event above, for a replay; it goes the way its own injection call goes.
  static void Inject(const InputEvent& event);
  // Hears every event the injection calls accept (a recording), as it is queued; one
  // observer, replaced by the next call, dropped by Reset.
  static void SetInjectionObserver(std::function<void(const InputEvent&)> observer);
};

}  // namespace engine
