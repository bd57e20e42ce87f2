#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/Subscription.h"
#include "engine/window/FrameTimes.h"
#include "engine/window/Screenshot.h"
#include "engine/window/WindowOptions.h"

namespace engine {

class Scene;
class SdlWindow;
class WindowEventRouter;
class WindowPainter;

// Thrown when no window can be opened (no display, no GL 3.3): the caller plays headless.
struct WindowUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Runs the game in an SDL window on real time (or a fixed step, see WindowOptions), with the
// headless host's start-up and frame order: construction opens the window and its GL context
// and prepares the start-up (Startup::Prepare); Start runs it; each Step polls the window's
// events, runs one frame of the frame loop (its Render slot paints) and shows it.
class WindowHost {
 public:
  // Throws WindowUnavailable when the window or its context cannot be made.
  explicit WindowHost(WindowOptions options = {});
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  // The painter is made by the caller once the context is current (it is, from construction
  // on) and must outlive the host's frames; nullptr: frames are only cleared.
  void SetPainter(WindowPainter* painter) { _painter = painter; }

  void Start(const std::function<void(Scene&)>& composeFirstScene);
  // One frame. False once the window was closed (the quit already went out): stop stepping.
  bool Step();
  // Ends the run as closing the window does: focus loss, then pause. Once.
  void Quit();

  // The next Step reads its finished picture back before showing it.
  void CapturePicture() { _captureNext = true; }
  // The picture CapturePicture asked for, once its frame ran (then handed over once).
  std::optional<Picture> TakePicture() { return std::exchange(_picture, std::nullopt); }

  // Times are measured only when asked, since measuring makes the GL work finish per phase.
  void MeasureFrameTimes(bool measure) { _measure = measure; }
  const FrameTimes& Times() const { return _times; }

  const WindowOptions& Options() const { return _options; }
  double GameSeconds() const { return _gameSeconds; }
  int Width() const;  // the drawable, pixels
  int Height() const;

 private:
  void PollEvents();
  void ReadSize();
  void Paint(float deltaTime);
  void UpdateSplash();
  float NextDeltaTime();

  using Clock = std::chrono::steady_clock;
  WindowOptions _options;
  std::unique_ptr<SdlWindow> _window;
  WindowPainter* _painter = nullptr;
  std::unique_ptr<WindowEventRouter> _router;  // SDL's events: kept out of this header
  Subscription _renderHook;
  Clock::time_point _startedAt;
  Clock::time_point _lastFrame;
  double _gameSeconds = 0.0;
  int _framesRun = 0;
  bool _quit = false;
  bool _captureNext = false;
  std::optional<Picture> _picture;
  bool _measure = false;
  FrameTimes _times;
  std::array<double, kFramePhaseCount> _phases{};
};

}  // namespace engine
