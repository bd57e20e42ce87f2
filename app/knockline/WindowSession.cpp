#include "app/knockline/WindowSession.h"

#include <exception>
#include <system_error>

#include "app/scene/ContentError.h"
#include "app/scene/GameStartupHooks.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/haptics/Haptics.h"
#include "game/profile/PlayerProfile.h"
#include "game/ui/rateus/UnixClock.h"

namespace {

engine::WindowOptions WithGame(engine::WindowOptions window, const HeadlessGameOptions& game) {
  window.seed = game.seed;
  window.dataDir = game.dataDir;
  return window;
}

}  // namespace

WindowSession::WindowSession(const HeadlessGameOptions& game, const WindowPlay& window)
    : _play(window),
      _content(LoadCheckedContent(game.content)),
      _templates(_content),
      _host(WithGame(window.window, game)) {
  try {
    _painter = std::make_unique<engine::GlWindowPainter>(
        engine::ImGuiLayerOptions{.debugPanelOpen = game.debugUi});
  } catch (const std::exception& e) {
    throw engine::WindowUnavailable(std::string("the renderer cannot start: ") + e.what());
  }
  _host.SetPainter(_painter.get());
  _host.MeasureFrameTimes(window.frameTimes);
  // After the host's clean start, which would stop them again.
  engine::Audio::SetDevice(&_audio);
  engine::Haptics::SetBackend(&_rumble);
  if (window.opensLinks) engine::Application::SetLinkPolicy(engine::LinkPolicy::Open);
  // On real time the rate-us rules read the wall clock, so their day-long wait passes between
  // sessions; only the virtual clock keeps the fixed epoch that makes pictures repeatable.
  if (window.window.fixedFrameSeconds) UnixClock::SetEpoch(game.unixEpoch);
  if (game.installFirst) game.installFirst();
  InstallGameStartupHooks();
  _host.Start([this, &game](engine::Scene& scene) {
    _scene = ComposeGameScene(scene, _content, _templates, {.debugUi = game.debugUi});
  });
  if (!_play.screenshotDir.empty()) {
    std::error_code error;
    std::filesystem::create_directories(_play.screenshotDir, error);
    if (error)
      _writeErrors += "knockline: cannot make the picture folder " + _play.screenshotDir.string() +
                      ": " + error.message() + "\n";
    _pictures.Subscribe();
  }
}

WindowSession::~WindowSession() {
  // The devices are members: nobody may play through them once they are gone.
  engine::Audio::SetDevice(nullptr);
  engine::Haptics::SetBackend(nullptr);
  _host.SetPainter(nullptr);
}

bool WindowSession::Step() {
  const long frame = _frames + 1;
  if (!_play.screenshot.empty() && frame == _play.screenshotFrame) {
    _host.CapturePicture();
    _pictureDue = _play.screenshot;
  } else if (!_play.screenshotDir.empty() && !_pictureDue) {
    if (const std::optional<std::string> name = _pictures.Due(GameSeconds())) {
      _host.CapturePicture();
      _pictureDue = _play.screenshotDir / *name;
    }
  }
  ShowSaveProblem();
  if (!_host.Step()) return false;
  ++_frames;
  if (std::optional<engine::Picture> picture = _host.TakePicture()) {
    Write(*_pictureDue, *picture);
    _pictureDue.reset();
  }
  return true;
}

void WindowSession::ShowSaveProblem() {
  const std::string& problem = PlayerProfile::SaveProblem();
  if (problem == _shownSaveProblem) return;
  _shownSaveProblem = problem;
  _painter->Overlay().SetNotice(problem.empty() ? "" : "Progress cannot be saved: " + problem);
}

void WindowSession::Write(const std::filesystem::path& path, const engine::Picture& picture) {
  std::string error;
  if (engine::WritePng(path, picture, error))
    _written.push_back(path.filename().string());
  else
    _writeErrors += "knockline: the picture " + path.string() + " was not written: " + error + "\n";
}

bool WindowSession::Finish(std::ostream& out, std::ostream& err) {
  if (_play.frameTimes) out << _host.Times().Summary() << "\n";
  if (!_play.screenshotDir.empty()) {
    out << "pictures in " << _play.screenshotDir.string() << ":";
    for (const std::string& name : _written) out << " " << name;
    out << (_written.empty() ? " none\n" : "\n");
  }
  if (!_play.screenshot.empty() && _frames < _play.screenshotFrame)
    _writeErrors += "knockline: the run ended at frame " + std::to_string(_frames) +
                    ", before frame " + std::to_string(_play.screenshotFrame) +
                    " of the screenshot " + _play.screenshot.string() + "\n";
  err << _writeErrors;
  return _writeErrors.empty();
}
