/*
 * Runs the game one window frame at a time and saves pictures of chosen frames. Step decides
 * before a frame whether to ask the host for a capture, keeps the target path in _pictureDue, and
 * writes the picture once the host hands it over. File problems do not stop the run: they gather
 * in _writeErrors, which Finish prints and turns into its result.
 */
#include "app/knockline/WindowSession.h"

#include <memory>
#include <system_error>

#include "engine/window/WindowHost.h"
#include "engine/window/paint/GlWindowPainter.h"
#include "game/profile/PlayerProfile.h"
#include "game/sounds/GameSounds.h"

WindowSession::WindowSession(const GameOptions& game, const WindowPlay& window)
    : _play(window), _game(game, [&window](const GameOptions& options) {
        return std::make_unique<WindowPlatform>(window, options);
      }) {
  if (!_play.screenshotDir.empty()) {
    std::error_code error;
    std::filesystem::create_directories(_play.screenshotDir, error);
    if (error)
      _writeErrors += "knockline: cannot make the picture folder " + _play.screenshotDir.string() +
                      ": " + error.message() + "\n";
    // The signal belongs to the game's scene. _pictures is declared after _game, so it is
    // destroyed before it.
    _pictures.Subscribe(&_game.Scene().gameSounds->Played);
  }
}

void WindowSession::Quit() { Platform().Window().Quit(); }

double WindowSession::GameSeconds() const { return Platform().Window().GameSeconds(); }

bool WindowSession::Step() {
  engine::WindowHost& host = Platform().Window();
  // _frames counts finished frames, so a screenshotFrame of 120 is asked for while _frames is
  // still 119.
  const long frame = _frames + 1;
  if (!_play.screenshot.empty() && frame == _play.screenshotFrame) {
    host.CapturePicture();
    _pictureDue = _play.screenshot;
  } else if (!_play.screenshotDir.empty() && !_pictureDue) {
    // Asked only while no picture is due, so a second capture cannot replace the path of the
    // first.
    if (const std::optional<std::string> name = _pictures.Due(GameSeconds())) {
      host.CapturePicture();
      _pictureDue = _play.screenshotDir / *name;
    }
  }
  ShowSaveProblem();
  // A false return skips the count and the picture pickup, so the last unfinished frame is not in
  // _frames.
  if (!host.Step()) return false;
  ++_frames;
  if (std::optional<engine::Picture> picture = host.TakePicture()) {
    Write(*_pictureDue, *picture);
    _pictureDue.reset();
  }
  return true;
}

void WindowSession::ShowSaveProblem() {
  const std::string& problem = PlayerProfile::SaveProblem();
  // The overlay is touched only when the text changes, which includes the change back to empty
  // once saving works again.
  if (problem == _shownSaveProblem) return;
  _shownSaveProblem = problem;
  Platform().Painter().Overlay().SetNotice(
      problem.empty() ? "" : "Progress cannot be saved: " + problem);
}

void WindowSession::Write(const std::filesystem::path& path, const engine::Picture& picture) {
  std::string error;
  if (engine::WritePng(path, picture, error))
    _written.push_back(path.filename().string());
  else
    _writeErrors += "knockline: the picture " + path.string() + " was not written: " + error + "\n";
}

bool WindowSession::Finish(std::ostream& out, std::ostream& err) {
  if (_play.frameTimes) out << Platform().Window().Times().Summary() << "\n";
  if (!_play.screenshotDir.empty()) {
    out << "pictures in " << _play.screenshotDir.string() << ":";
    for (const std::string& name : _written) out << " " << name;
    out << (_written.empty() ? " none\n" : "\n");
  }
  // A run that stops at frame 80 with its screenshot due at frame 120 fails, even if nothing else
  // went wrong.
  if (!_play.screenshot.empty() && _frames < _play.screenshotFrame)
    _writeErrors += "knockline: the run ended at frame " + std::to_string(_frames) +
                    ", before frame " + std::to_string(_play.screenshotFrame) +
                    " of the screenshot " + _play.screenshot.string() + "\n";
  err << _writeErrors;
  return _writeErrors.empty();
}
