/*
 * Runs the game frame by frame in a window. Construction opens it and hooks Paint into the frame
 * loop's Render slot. Each Step polls events, picks a delta time, runs the frame loop, which calls
 * back into Paint, and then swaps the picture to the screen. Paint and Step share _phases, and
 * once _quit is set no further frame runs.
 */
#include "engine/window/WindowHost.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Startup.h"
#include "engine/window/SdlWindow.h"
#include "engine/window/WindowEventRouter.h"
#include "engine/window/WindowPainter.h"

namespace engine {
namespace {

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

WindowHost::WindowHost(WindowOptions options)
    : _options(std::move(options)), _router(std::make_unique<WindowEventRouter>()) {
  // Written as a negation so that NaN is refused along with 0 and negative values, before any
  // window opens.
  if (_options.fixedFrameSeconds && !(*_options.fixedFrameSeconds > 0.f))
    throw std::invalid_argument("WindowHost:: the fixed frame time must be positive seconds");
  _window = std::make_unique<SdlWindow>(_options);
  Startup::Prepare(_options.seed, _options.dataDir);
  ReadSize();
  Application::SetSplashShowing(true);
  _renderHook = FrameLoop::AddHook(FrameSlot::Render, [this](float dt) { Paint(dt); });
  // Both clocks start once the window is open, so the time spent opening it does not count towards
  // the splash.
  _startedAt = _lastFrame = Clock::now();
}

WindowHost::~WindowHost() {
  // This body runs before the members are destroyed, so the scene is cleared while the window
  // still exists.
  Scene::Current().Clear();
  _renderHook = {};
}

void WindowHost::Start(const std::function<void(Scene&)>& composeFirstScene) {
  Startup::Run(composeFirstScene);
}

int WindowHost::Width() const { return Screen::Width(); }
int WindowHost::Height() const { return Screen::Height(); }

void WindowHost::ReadSize() {
  const glm::ivec2 drawable = glm::max(_window->DrawableSize(), glm::ivec2(1));
  _router->SetMapping({glm::max(_window->PointSize(), glm::ivec2(1)), drawable});
  Screen::SetSize(drawable.x, drawable.y);
}

void WindowHost::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    const RoutedEvent routed =
        _router->Route(event, _painter != nullptr && _painter->OverlayWantsPointer());
    // Done before the next event is routed, so pointer positions after a resize use the new
    // mapping.
    if (routed.resized) ReadSize();
    if (_painter) {
      if (routed.overlayMoved) _painter->OverlayPointerMoved(routed.overlayPosition);
      if (routed.overlayButton) _painter->OverlayPointerButton(routed.overlayDown);
      if (routed.toggleDebugPanel) _painter->ToggleDebugPanel();
    }
    if (routed.quit) {
      Quit();
      return;
    }
  }
}

float WindowHost::NextDeltaTime() {
  if (_options.fixedFrameSeconds) return *_options.fixedFrameSeconds;
  const Clock::time_point now = Clock::now();
  const double elapsed = std::chrono::duration<double>(now - _lastFrame).count();
  _lastFrame = now;
  if (_framesRun == 0) return 1.f / 60.f;  // the time before it went into opening the window
  // A stall (a dragged window, a debugger) runs as one long frame, not as a jump in the game.
  return static_cast<float>(std::clamp(elapsed, 1e-4, double(FrameLoop::kMaxPhysicsCatchUp)));
}

bool WindowHost::Step() {
  if (_quit) return false;
  const Clock::time_point began = Clock::now();
  PollEvents();
  if (_quit) return false;
  const float dt = NextDeltaTime();
  _gameSeconds += dt;
  const double realTime = _options.fixedFrameSeconds
                              ? _gameSeconds
                              : std::chrono::duration<double>(Clock::now() - _startedAt).count();
  // Paint fills World and Ui during RunFrame; without a painter they must be 0 in the subtraction
  // below, not an earlier frame's times.
  _phases = {};
  FrameLoop::RunFrame(dt, realTime);
  ++_framesRun;
  UpdateSplash();
  const Clock::time_point ran = Clock::now();
  // Update is what remains: 10 ms in all with 4 ms World and 2 ms Ui leaves 4 ms, event polling
  // included.
  _phases[std::size_t(FramePhase::Update)] = Milliseconds(ran - began) -
                                             _phases[std::size_t(FramePhase::World)] -
                                             _phases[std::size_t(FramePhase::Ui)];

  if (_captureNext) {
    // Read before the swap, after which the back buffer's contents are undefined.
    _picture = ReadBackBuffer(Width(), Height());
    _captureNext = false;
  }
  _window->Swap();
  if (_measure) {
    glFinish();
    _phases[std::size_t(FramePhase::Present)] = Milliseconds(Clock::now() - ran);
    _times.Add(_phases);
  }
  // Without vsync the host keeps the game's frame rate itself; a fixed step runs flat out.
  const int rate = Application::TargetFrameRate();
  // The wait counts from the frame's start: at a rate of 50, a frame that took 15 ms sleeps about
  // 5 ms and one over 20 ms not at all.
  if (!_options.fixedFrameSeconds && !_window->HasVsync() && rate > 0)
    std::this_thread::sleep_until(began + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(1.0 / rate)));
  return true;
}

void WindowHost::Paint(float deltaTime) {
  const bool splash = Application::IsSplashShowing();
  if (!_painter) {
    glViewport(0, 0, Width(), Height());
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  Clock::time_point mark = Clock::now();
  _painter->PaintWorld(Width(), Height(), splash);
  // GL queues its work, so without this wait the world's GPU time would be counted in a later
  // phase.
  if (_measure) glFinish();
  Clock::time_point next = Clock::now();
  _phases[std::size_t(FramePhase::World)] = Milliseconds(next - mark);
  mark = next;
  _painter->PaintOverlay(Width(), Height(), deltaTime, splash, _options.title);
  if (_measure) glFinish();
  _phases[std::size_t(FramePhase::Ui)] = Milliseconds(Clock::now() - mark);
}

void WindowHost::UpdateSplash() {
  if (!Application::IsSplashShowing()) return;
  // A fixed step counts game time, so the splash ends on the same frame in every run: with steps
  // of 0.25 s and 0.8 s asked, after the fourth.
  const double shown = _options.fixedFrameSeconds
                           ? _gameSeconds
                           : std::chrono::duration<double>(Clock::now() - _startedAt).count();
  if (_framesRun >= 1 && shown >= _options.splashSeconds) Application::SetSplashShowing(false);
}

void WindowHost::Quit() {
  if (_quit) return;
  // Set before the notifications, so a Quit called while they go out returns at once.
  _quit = true;
  Application::NotifyFocus(false);
  Application::NotifyPause(true);
}

}  // namespace engine
