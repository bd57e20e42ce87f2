#pragma once

#include <cstddef>
#include <filesystem>
#include <glm/glm.hpp>
#include <stdexcept>
#include <string>
#include <vector>

// A script of timed input and debug actions, one per line, for testers and level designers:
//
//   # a comment; blank lines are skipped, and a "#" that starts a word ends a line's action
//   at 0.5 down 540 1200        # pointer down at canvas position x y
//   at 0.6 move 560 1150        # pointer moved
//   at 0.7 up 560 1150          # pointer up
//   at 1.0 tap 540 1200         # down, and up one frame later
//   at 1.5 press Play           # taps the middle of the named button once it can be pressed
//   at 2.0 joystick 1 0 for 1.5 # a thumb holds the joystick at deflection x y (-1 to 1) for S s
//   at 4.0 debug AddThousandSoftCurrency   # a debug option by its name or "Category/Name"
//   at 9.0 quit                 # ends the run as closing the window does
//
// Times are seconds of game time from the start, in order; an action runs at its time or,
// when the one before it is still under way (a press waiting for its button, a held
// joystick), as soon as that one is done. Canvas positions are in the 1080 x 1920 reference
// canvas, origin bottom-left, stretched to the screen. A line that does not read is a
// ScriptError naming the file, the line and what is wrong; nothing of the script runs. So is
// a file that is not a regular one or holds more than 64 MiB.
struct ScriptAction {
  enum class Kind { Down, Move, Up, Tap, Press, Joystick, Debug, Quit };
  Kind kind = Kind::Tap;
  float time = 0.f;
  glm::vec2 point{0.f};  // canvas position, or the joystick's deflection
  float seconds = 0.f;   // joystick: how long it is held
  std::string name;      // press: the button; debug: the option
  int line = 0;
};

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<ScriptAction> ReadInputScript(const std::filesystem::path& file);
