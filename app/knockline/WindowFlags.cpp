/*
 * Declares the window flags and turns their parsed values into the WindowPlay of the play options.
 * AddWindowFlags binds the flags before parsing; ResolveWindow runs after it, checks the size,
 * looks for a display and fills in the window. An empty play.window means headless. A result other
 * than 0 is the exit code, with the reason already on `err`.
 */
#include "app/knockline/WindowFlags.h"

#include <cstdlib>
#include <ostream>
#include <string>

namespace {

constexpr long kScreenshotFrames = 120;

bool DisplayAvailable() {
  // A variable that is set but empty counts as not set.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
}

constexpr const char* kNoDisplay =
    "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set); run under xvfb-run for "
    "one without a screen";

// The flags given that mean nothing without a window, as "--window, --frame-times".
std::string WindowOnlyGiven(const WindowFlags& flags) {
  // The separator goes before each flag but the first. ResolveWindow looks for that comma to
  // choose between "needs" and "need".
  std::string given;
  const auto add = [&given](bool set, const char* flag) {
    if (set) given += (given.empty() ? "" : ", ") + std::string(flag);
  };
  add(!flags.size.empty(), "--window");
  add(flags.fullscreen, "--fullscreen");
  add(flags.frameTimes, "--frame-times");
  return given;
}

}  // namespace

// The options write into `flags` when the command line is parsed, so it must outlive the parse.
// `headless` must be registered already, as each option here is made to exclude it.
void AddWindowFlags(CLI::App& app, CLI::Option* headless, WindowFlags& flags) {
  const auto windowOnly = [headless](CLI::Option* option) { option->excludes(headless); };
  // The default is only text for the help: flags.size stays empty unless the flag is given, and
  // ResolveWindow relies on that.
  windowOnly(app.add_option("--window", flags.size, "The window's size in points, WxH")
                 ->default_str("540x960"));
  windowOnly(app.add_flag("--fullscreen", flags.fullscreen, "Play full screen"));
  windowOnly(app.add_option("--screenshot", flags.screenshot,
                            "Write a PNG of the window after --frames N (default 120) and exit"));
  windowOnly(app.add_option("--screenshot-dir", flags.screenshotDir,
                            "Write lobby.png, run.png, win.png, fail.png to DIR, each the first "
                            "time that screen shows (with --autoplay)"));
  windowOnly(app.add_flag("--virtual-clock", flags.virtualClock,
                          "In the window, advance the game 1/60 s a frame, as fast as drawing "
                          "goes (reproducible pictures and traces)"));
  windowOnly(app.add_flag("--frame-times", flags.frameTimes,
                          "Measure each frame's wall time; print p50, p99, the worst and the "
                          "mean of update, world, ui and present"));
}

int ResolveWindow(const WindowFlags& flags, bool headless, PlayOptions& play, std::ostream& err) {
  if (headless) return 0;
  WindowPlay window;
  // Checked before the display, so a malformed size returns 2 on a machine without one too. An
  // empty size leaves the defaults of WindowOptions.
  if (!flags.size.empty() &&
      !engine::ParseWindowSize(flags.size, window.window.width, window.window.height)) {
    err << "knockline: --window " << flags.size
        << ": give the size as WxH, whole numbers from 64 to 16384 (540x960)\n";
    return 2;
  }
  const bool pictures = !flags.screenshot.empty() || !flags.screenshotDir.empty();
  if (!DisplayAvailable()) {
    // Pictures are tested first: --screenshot together with --fullscreen returns 1 here, not 2.
    if (pictures) {
      err << "knockline: pictures need a window, and " << kNoDisplay << "\n";
      return 1;
    }
    if (const std::string given = WindowOnlyGiven(flags); !given.empty()) {
      const bool several = given.find(',') != std::string::npos;
      err << "knockline: " << given << (several ? " need" : " needs") << " a window, and "
          << kNoDisplay << "\n";
      return 2;
    }
    // Nothing given insists on a window, so play.window stays empty and the game plays headless.
    return 0;
  }
  window.window.fullscreen = flags.fullscreen;
  if (flags.virtualClock) window.window.fixedFrameSeconds = 1.f / 60.f;
  window.frameTimes = flags.frameTimes;
  window.screenshot = flags.screenshot;
  window.screenshotDir = flags.screenshotDir;
  if (!flags.screenshot.empty()) {
    // With --frames 300 the picture is of frame 300. Without it, 120 becomes the limit of the
    // whole run as well, which is what makes the run exit after the picture.
    if (!play.frames) play.frames = kScreenshotFrames;
    window.screenshotFrame = *play.frames;
  }
  // Set only after every failing return, so a refused command line leaves `play` as it was.
  play.window = window;
  return 0;
}
