#include "engine/web/WebHost.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Startup.h"
#include "engine/gl/GlApi.h"
#include "engine/web/CanvasFit.h"
#include "engine/web/WebEvents.h"
#include "engine/web/WebStorage.h"
#include "engine/window/WindowPainter.h"

// The page's safe-area insets in CSS pixels (top, right, bottom, left), read off a hidden probe
// whose padding is the insets: a custom property holding env() gives back its text, not pixels.
// The page may stand in its own insets through --knockline-inset-top (and -right, -bottom,
// -left), as a phone's browser would report them.
EM_JS(void, knockline_safe_insets, (double* insets), {
  let probe = Module.knocklineInsetProbe;
  if (!probe) {
    probe = document.createElement('div');
    probe.style.cssText = 'position:fixed;left:0;top:0;visibility:hidden;pointer-events:none;' +
        ['top', 'right', 'bottom', 'left'].map((side) =>
            `padding-${side}:var(--knockline-inset-${side},env(safe-area-inset-${side},0px));`)
            .join('');
    document.body.appendChild(probe);
    Module.knocklineInsetProbe = probe;
  }
  const style = getComputedStyle(probe);
  ['paddingTop', 'paddingRight', 'paddingBottom', 'paddingLeft'].forEach((side, i) => {
    HEAPF64[(insets >> 3) + i] = parseFloat(style[side]) || 0;
  });
});

// What the page's tests read of the screen the game lays out on.
EM_JS(void, knockline_publish_screen, (int width, int height, float x, float y, float w, float h), {
  Module.knocklineScreen = {width: width, height: height, safeArea: [x, y, w, h]};
});

// The lost context's objects went with it: emscripten's tables of GL names forget them, so the
// painter's deletes of its old names, before it makes new ones, reach no other context.
EM_JS(void, knockline_forget_gl_objects, (), {
  for (const table of [GL.buffers, GL.programs, GL.framebuffers, GL.renderbuffers, GL.textures,
                       GL.shaders, GL.vaos, GL.queries, GL.samplers, GL.syncs])
    if (table) table.fill(null);
});

namespace engine {
namespace {

EM_BOOL OnContextLost(int, const void*, void* host) {
  static_cast<WebHost*>(host)->ContextLost();
  return EM_TRUE;  // handled: the browser may give the context back
}

EM_BOOL OnContextRestored(int, const void*, void* host) {
  static_cast<WebHost*>(host)->ContextRestored();
  return EM_TRUE;
}

}  // namespace

WebHost::WebHost(WebOptions options) : _options(std::move(options)) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.antialias = EM_TRUE;
  _context = static_cast<int>(
      emscripten_webgl_create_context(_options.canvas.c_str(), &attributes));
  if (_context <= 0 || emscripten_webgl_make_context_current(_context) != EMSCRIPTEN_RESULT_SUCCESS)
    throw WebGlUnavailable("WebHost:: the page gives no WebGL 2 context on " + _options.canvas);
  _events = std::make_unique<WebEvents>(_options.canvas);
  _events->SetLinks(&_links);
  const char* canvas = _options.canvas.c_str();
  emscripten_set_webglcontextlost_callback(canvas, this, EM_FALSE, OnContextLost);
  emscripten_set_webglcontextrestored_callback(canvas, this, EM_FALSE, OnContextRestored);
  Startup::Prepare(_options.seed, _options.dataDir);
  // Only the player presses here: the links the game asks for open.
  Application::SetUrlOpener([this](std::string_view url) { return _links.Open(url); });
  Application::SetLinkPolicy(LinkPolicy::Open);
  FitCanvas();
  Application::SetSplashShowing(true);
  _renderHook = FrameLoop::AddHook(FrameSlot::Render, [this](float dt) { Paint(dt); });
  _startedMs = _lastFrameMs = emscripten_get_now();
}

WebHost::~WebHost() {
  emscripten_cancel_main_loop();
  Application::SetUrlOpener(nullptr);
  Scene::Current().Clear();
  _renderHook = {};
  _events.reset();
  emscripten_webgl_destroy_context(_context);
}

void WebHost::SetPainter(WindowPainter* painter) {
  _painter = painter;
  _events->SetPainter(painter);
}

void WebHost::Start(const std::function<void(Scene&)>& composeFirstScene) {
  Startup::Run(composeFirstScene);
}

void WebHost::Run() {
  emscripten_set_main_loop_arg([](void* host) { static_cast<WebHost*>(host)->Step(); }, this, 0,
                               EM_FALSE);
}

void WebHost::FitCanvas() {
  double cssWidth = 0.0;
  double cssHeight = 0.0;
  emscripten_get_element_css_size(_options.canvas.c_str(), &cssWidth, &cssHeight);
  const double ratio = emscripten_get_device_pixel_ratio();
  glm::dvec4 insets(0.0);
  knockline_safe_insets(&insets[0]);
  if (cssWidth == _cssWidth && cssHeight == _cssHeight && ratio == _ratio && insets == _insets)
    return;
  _cssWidth = cssWidth;
  _cssHeight = cssHeight;
  _ratio = ratio;
  _insets = insets;
  const CanvasFit fit =
      engine::FitCanvas({cssWidth, cssHeight}, ratio, _options.maxPixelRatio, insets);
  emscripten_set_canvas_element_size(_options.canvas.c_str(), fit.pixels.x, fit.pixels.y);
  _events->SetMapping({glm::max(glm::ivec2(glm::round(glm::dvec2(cssWidth, cssHeight))),
                                glm::ivec2(1)),
                       fit.pixels});
  Screen::SetSize(fit.pixels.x, fit.pixels.y, fit.safeArea);
  const Screen::Rect safe = Screen::SafeArea();
  knockline_publish_screen(Screen::Width(), Screen::Height(), safe.position.x, safe.position.y,
                           safe.size.x, safe.size.y);
}

void WebHost::Step() {
  FitCanvas();  // a resize or a rotation shows here
  const double now = emscripten_get_now();
  const double elapsed = (now - _lastFrameMs) / 1000.0;
  _lastFrameMs = now;
  // A hidden tab gets no frames: its return runs as one long frame, not as a jump in the game.
  const float dt = _framesRun == 0 ? 1.f / 60.f
                                   : static_cast<float>(std::clamp(
                                         elapsed, 1e-4, double(FrameLoop::kMaxPhysicsCatchUp)));
  const double realTime = (now - _startedMs) / 1000.0;
  FrameLoop::RunFrame(dt, realTime);
  ++_framesRun;
  if (Application::IsSplashShowing() && _framesRun >= 1 && realTime >= _options.splashSeconds)
    Application::SetSplashShowing(false);
  WebStorage::Flush();  // what the frame saved reaches the store before the next frame's input
  _links.EndFrame();
  _frameTimesMs.push_back(static_cast<float>(emscripten_get_now() - now));
  if (_frameTimesMs.size() > kFramesTimed) _frameTimesMs.pop_front();
}

void WebHost::ContextLost() {
  _contextLost = true;
  Log::Warning("WebHost:: the page lost its WebGL context; drawing stops until it is restored");
}

void WebHost::ContextRestored() {
  emscripten_webgl_make_context_current(_context);
  knockline_forget_gl_objects();
  try {
    if (_painter) _painter->RebuildGpuResources();
  } catch (const std::exception& e) {
    Log::Error(std::string("WebHost:: the drawing cannot start again on the restored context: ") +
               e.what());
    return;
  }
  _contextLost = false;
  Log::Info("WebHost:: the WebGL context is back and drawn on again");
}

void WebHost::Paint(float deltaTime) {
  if (_contextLost) return;  // nothing to draw with; the game plays on
  const int width = Screen::Width();
  const int height = Screen::Height();
  if (!_painter) {
    glViewport(0, 0, width, height);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  const bool splash = Application::IsSplashShowing();
  _painter->PaintWorld(width, height, splash);
  _painter->PaintOverlay(width, height, deltaTime, splash, _options.title);
}

}  // namespace engine
