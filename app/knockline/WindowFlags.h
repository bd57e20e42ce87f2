#pragma once

#include <CLI/CLI.hpp>
#include <iosfwd>
#include <string>

#include "app/knockline/PlayCommand.h"

// The command line's window flags, as parsed.
struct WindowFlags {
  std::string size;  // "WxH"
  bool fullscreen = false;
  std::string screenshot;
  std::string screenshotDir;
  bool virtualClock = false;
  bool frameTimes = false;
};

// Adds --window, --fullscreen, --screenshot, --screenshot-dir, --virtual-clock, --frame-times;
// none goes with --headless.
void AddWindowFlags(CLI::App& app, CLI::Option* headless, WindowFlags& flags);

// Whether the play runs in a window, and how: sets play.window, and play.frames for a
// screenshot given without --frames (120). A window needs a display (DISPLAY or
// WAYLAND_DISPLAY); without one the game plays headless as with --headless, unless pictures
// were asked for (exit 1) or --window, --fullscreen or --frame-times was given (a usage
// error, exit 2). Returns 0, or the exit code after a line on `err`.
int ResolveWindow(const WindowFlags& flags, bool headless, PlayOptions& play, std::ostream& err);
