#pragma once

#include <array>
#include <cstddef>

#include "engine/input/Input.h"

namespace engine {

// The arrow keys held, steering as the joystick's axis does: a host's extra beside touch.
class ArrowKeys {
 public:
  enum Arrow : std::size_t { kLeft, kRight, kDown, kUp };

  // A press or a release of one arrow; a key repeat (a press while held) changes nothing.
  void Set(Arrow arrow, bool down) {
    if (_held[arrow] == down) return;
    _held[arrow] = down;
    Input::InjectAxis({float(_held[kRight]) - float(_held[kLeft]),
                       float(_held[kUp]) - float(_held[kDown])});
  }

 private:
  std::array<bool, 4> _held{};
};

}  // namespace engine
