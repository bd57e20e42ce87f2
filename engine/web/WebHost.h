#pragma once

#include <deque>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <stdexcept>

#include "engine/core/Subscription.h"
#include "engine/web/WebLinks.h"
#include "engine/web/WebOptions.h"

namespace engine {

class Scene;
class WebEvents;
class WindowPainter;

// Thrown when the page gives no WebGL 2 context.
struct WebGlUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Runs the game on a page's canvas on real time, with the window host's start-up and frame
// order: construction makes the canvas' WebGL 2 context current, registers the page's events
// and prepares the start-up (Startup::Prepare); Start runs it; Run hands the frames to the
// browser's animation frames, each of which fits the canvas and its safe area to the page
// (resize, rotation; see FitCanvas), runs one frame of the frame loop (its Render slot paints)
// and flushes the saves it wrote. Links open, as the player's presses ask for them, in new tabs
// (see WebLinks). The page's tests read the screen as laid out in Module.knocklineScreen.
class WebHost {
 public:
  explicit WebHost(WebOptions options);
  ~WebHost();
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // Made once the context is current (it is, from construction on); nullptr: frames are cleared.
  void SetPainter(WindowPainter* painter);

  void Start(const std::function<void(Scene&)>& composeFirstScene);
  // Frames from now on come with the browser's animation frames; returns at once.
  void Run();
  void Step();

  const WebOptions& Options() const { return _options; }
  // The game's own CPU time of each of the last kFramesTimed frames (the frame loop, its
  // painting and the flush; not the browser's compositing), in ms, oldest first.
  static constexpr std::size_t kFramesTimed = 1000;
  const std::deque<float>& FrameTimesMs() const { return _frameTimesMs; }

  // Called back by the browser (public for the C callbacks). A lost WebGL context stops the
  // drawing, not the game; once the browser restores it, the painter makes its GPU objects
  // again and the frames are drawn where the game has got to.
  void ContextLost();
  void ContextRestored();

 private:
  void FitCanvas();
  void Paint(float deltaTime);

  WebOptions _options;
  int _context = 0;
  WebLinks _links;
  std::unique_ptr<WebEvents> _events;
  WindowPainter* _painter = nullptr;
  Subscription _renderHook;
  double _startedMs = 0.0;
  double _lastFrameMs = 0.0;
  int _framesRun = 0;
  bool _contextLost = false;
  double _cssWidth = 0.0;
  double _cssHeight = 0.0;
  double _ratio = 0.0;
  std::deque<float> _frameTimesMs;
  glm::dvec4 _insets{0.0};  // CSS pixels: top, right, bottom, left
};

}  // namespace engine
