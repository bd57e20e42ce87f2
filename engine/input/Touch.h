#pragma once

#include <glm/glm.hpp>

namespace engine {

// One finger (or the mouse) as Input reports it for the current frame. Screen pixels, origin
// bottom-left, +Y up. A finger that came up stays listed, not held, for the frame it came up in.
struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.f};       // where it is now
  glm::vec2 startPosition{0.f};  // where it last went down
  bool pressed = false;          // went down in this frame
  bool held = false;             // down now
  bool released = false;         // came up in this frame
};

}  // namespace engine
