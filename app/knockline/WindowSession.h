#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/knockline/PlaySession.h"
#include "app/knockline/ScreenPictures.h"
#include "app/scene/GameScene.h"
#include "engine/audio/sdl/SdlAudioDevice.h"
#include "engine/haptics/sdl/SdlRumbleBackend.h"
#include "engine/window/WindowHost.h"
#include "engine/window/paint/GlWindowPainter.h"
#include "game/content/GameContent.h"
#include "game/templates/TemplateLibrary.h"

// The game in a window: the content loaded and checked first (as HeadlessGame does), then the
// window and its painter, the SDL sound and rumble, the game's start-up hooks and the composed
// scene. Pictures are written as their frames are shown. Throws engine::WindowUnavailable
// when no window opens, ContentError for broken content.
class WindowSession final : public PlaySession {
 public:
  WindowSession(const HeadlessGameOptions& game, const WindowPlay& window);
  ~WindowSession() override;

  const GameScene& Scene() const override { return _scene; }
  bool Step() override;
  void Quit() override { _host.Quit(); }
  double GameSeconds() const override { return _host.GameSeconds(); }
  double FrameSeconds() const override {
    return _play.window.fixedFrameSeconds.value_or(1.f / 60.f);
  }
  bool InWindow() const override { return true; }
  bool Finish(std::ostream& out, std::ostream& err) override;

 private:
  void Write(const std::filesystem::path& path, const engine::Picture& picture);
  // Keeps the player told while saving fails: the profile's latest failure over the game.
  void ShowSaveProblem();

  WindowPlay _play;
  GameContent _content;
  TemplateLibrary _templates;
  engine::WindowHost _host;  // the window and its context: before anything drawn with it
  std::unique_ptr<engine::GlWindowPainter> _painter;
  engine::SdlAudioDevice _audio;
  engine::SdlRumbleBackend _rumble;
  GameScene _scene;
  ScreenPictures _pictures;
  std::optional<std::filesystem::path> _pictureDue;  // where the picture being taken goes
  long _frames = 0;
  std::vector<std::string> _written;  // file names of the pictures written
  std::string _writeErrors;
  std::string _shownSaveProblem;  // the one in the notice, empty while saves work
};
