#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/scene/GameOptions.h"
#include "app/scene/GameScene.h"
#include "engine/window/WindowOptions.h"

// How the game plays in a window, from the command line.
struct WindowPlay {
  engine::WindowOptions window;
  std::filesystem::path screenshot;  // empty: none; else a PNG of the frame `screenshotFrame`
  long screenshotFrame = 120;
  std::filesystem::path screenshotDir;  // empty: none; else a PNG of each screen as it shows
  bool frameTimes = false;              // measure every frame and print the summary
  // Nothing but the player presses (no bot, script or replay): a link the game asks for opens.
  bool opensLinks = false;
};

// The game as the play command runs it: headless on the virtual clock, or in a window.
class PlaySession {
 public:
  virtual ~PlaySession() = default;
  virtual const GameScene& Scene() const = 0;
  // One frame; false once the player closed the window (the quit went out already).
  virtual bool Step() = 0;
  virtual void Quit() = 0;  // as closing the window does; once
  virtual double GameSeconds() const = 0;
  virtual double FrameSeconds() const = 0;  // a frame's game time, or its usual one on real time
  virtual bool InWindow() const = 0;
  // After the run: what it has to say (frame times), and whether its files were written.
  virtual bool Finish(std::ostream& out, std::ostream& err) = 0;
};

// Headless, or in a window when `window` is given. A window that cannot open (no display, no
// OpenGL 3.3) plays headless with a line on `err` saying why, unless pictures were asked for,
// which need the window, or nothing would end the headless play (`headlessEnds` false): then
// nullptr after that line. Content problems throw ContentError.
std::unique_ptr<PlaySession> OpenPlaySession(const GameOptions& game,
                                             const std::optional<WindowPlay>& window,
                                             bool headlessEnds, std::ostream& err);

// What ends a headless run, for one that has nothing to end it.
extern const char* const kWhatEndsAHeadlessRun;

// The session in a window, or nullptr with `whyNot` saying why none opened. Defined by the
// build's window: WindowSessionOpener.cpp where there is SDL, NoWindowSessionOpener.cpp where
// there is none (a browser).
std::unique_ptr<PlaySession> OpenWindowSession(const GameOptions& game,
                                               const WindowPlay& window, std::string& whyNot);
