#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/knockline/PlaySession.h"
#include "app/knockline/ScreenPictures.h"
#include "app/knockline/WindowPlatform.h"
#include "app/scene/RunningGame.h"

namespace engine {
struct Picture;
}

// The game in a window (WindowPlatform), booted as RunningGame says. Pictures are written as
// their frames are shown. Throws engine::WindowUnavailable when no window opens, ContentError
// for broken content.
class WindowSession final : public PlaySession {
 public:
  WindowSession(const GameOptions& game, const WindowPlay& window);

  const GameScene& Scene() const override { return _game.Scene(); }
  bool Step() override;
  void Quit() override;
  double GameSeconds() const override;
  double FrameSeconds() const override {
    return _play.window.fixedFrameSeconds.value_or(1.f / 60.f);
  }
  bool InWindow() const override { return true; }
  bool Finish(std::ostream& out, std::ostream& err) override;

 private:
  void Write(const std::filesystem::path& path, const engine::Picture& picture);
  // Keeps the player told while saving fails: the profile's latest failure over the game.
  void ShowSaveProblem();
  WindowPlatform& Platform() const { return _game.HostAs<WindowPlatform>(); }

  WindowPlay _play;
  RunningGame _game;
  ScreenPictures _pictures;
  std::optional<std::filesystem::path> _pictureDue;  // where the picture being taken goes
  long _frames = 0;
  std::vector<std::string> _written;  // file names of the pictures written
  std::string _writeErrors;
  std::string _shownSaveProblem;  // the one in the notice, empty while saves work
};
