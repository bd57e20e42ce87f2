/*
 * Picks the session a play runs in and implements the headless one. A requested window is tried
 * first; when it fails, a single line on `err` is put together piece by piece while the code
 * decides between playing headless and returning nullptr.
 */
#include "app/knockline/PlaySession.h"

#include <ostream>
#include <string>

#include "app/scene/HeadlessGame.h"

namespace {

class HeadlessSession final : public PlaySession {
 public:
  explicit HeadlessSession(const GameOptions& options)
      : _game(options), _frameSeconds(_game.Host().Options().frameSeconds) {}

  const GameScene& Scene() const override { return _game.Scene(); }
  bool Step() override {
    _game.Step();
    // Game time is derived from this count: with a step of 0.02 s, 50 frames make 1 s.
    ++_frames;
    // There is no window to close, so the caller's own limits have to end the loop.
    return true;
  }
  void Quit() override { _game.Host().Quit(); }
  // Counted as frames of the fixed step, as the limits and the summary always have.
  double GameSeconds() const override { return _frames * _frameSeconds; }
  double FrameSeconds() const override { return _frameSeconds; }
  bool InWindow() const override { return false; }
  bool Finish(std::ostream&, std::ostream&) override { return true; }

 private:
  // Must stay declared before _frameSeconds, which is initialised from it; members are built in
  // declaration order.
  HeadlessGame _game;
  double _frameSeconds;
  long _frames = 0;
};

}  // namespace

const char* const kWhatEndsAHeadlessRun =
    "a headless run needs something to end it: --autoplay N, --frames N, --seconds S, "
    "--script FILE, --replay FILE or --monkey N";

std::unique_ptr<PlaySession> OpenPlaySession(const GameOptions& game,
                                             const std::optional<WindowPlay>& window,
                                             bool headlessEnds, std::ostream& err) {
  if (window) {
    std::string whyNot;
    if (std::unique_ptr<PlaySession> session = OpenWindowSession(game, *window, whyNot))
      return session;
    err << "knockline: no window: " << whyNot;
    // Comes before the check for an end, so a picture run is refused even if it has a frame limit.
    if (!window->screenshot.empty() || !window->screenshotDir.empty()) {
      err << "; pictures need one\n";
      return nullptr;
    }
    if (!headlessEnds) {
      err << "; " << kWhatEndsAHeadlessRun << "\n";
      return nullptr;
    }
    err << "; playing headless\n";
  }
  return std::make_unique<HeadlessSession>(game);
}
