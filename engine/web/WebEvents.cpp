/*
 * Receives the browser's events through C callbacks, which find the object in their user data and
 * pass on to its public handlers. Touch and mouse positions go through the mapping into screen
 * pixels before Input sees them. Both kinds of pointer share the press position, which Released
 * pairs with the release to find a link. Page visibility and pagehide meet in Visible, which lets
 * only real changes through.
 */
#include "engine/web/WebEvents.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstring>
#include <iterator>
#include <utility>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/web/WebLinks.h"
#include "engine/web/WebStorage.h"
#include "engine/window/WindowPainter.h"

namespace engine {
namespace {

WebEvents& Of(void* userData) { return *static_cast<WebEvents*>(userData); }

EM_BOOL OnTouch(int eventType, const EmscriptenTouchEvent* event, void* userData) {
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    // The browser lists all the fingers with each event; without this test, one resting on the
    // canvas would be reported as pressed again when another lands.
    if (touch.isChanged)
      Of(userData).Touch(eventType, touch.identifier, double(touch.targetX),
                         double(touch.targetY));
  }
  return EM_TRUE;  // no emulated mouse, no scrolling or zooming
}

EM_BOOL OnMouse(int eventType, const EmscriptenMouseEvent* event, void* userData) {
  Of(userData).Mouse(eventType, event->button, double(event->targetX), double(event->targetY));
  return EM_TRUE;
}

EM_BOOL OnKey(int eventType, const EmscriptenKeyboardEvent* event, void* userData) {
  // True stops the browser's default for the key, so only the keys that Key handles are taken from
  // the page.
  return Of(userData).Key(eventType == EMSCRIPTEN_EVENT_KEYDOWN, event->code, event->repeat);
}

EM_BOOL OnFocus(int eventType, const EmscriptenFocusEvent*, void* userData) {
  Of(userData).Focus(eventType == EMSCRIPTEN_EVENT_FOCUS);
  return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* userData) {
  Of(userData).Visible(!event->hidden);
  return EM_FALSE;
}

}  // namespace

// Called from the script below by its exported name, hence the C linkage and the keep-alive mark.
extern "C" EMSCRIPTEN_KEEPALIVE void knockline_page_hidden(void* userData) {
  Of(userData).Visible(false);
}

// A page closed or left may skip visibilitychange (a navigation, a browser that keeps the page
// for going back): pagehide comes in every case.
EM_JS(void, knockline_watch_pagehide, (void* userData), {
  Module.knocklinePageHide = () => _knockline_page_hidden(userData);
  addEventListener('pagehide', Module.knocklinePageHide);
});

// Removing needs the very function object that was added, which is why it is kept on Module.
EM_JS(void, knockline_unwatch_pagehide, (), {
  removeEventListener('pagehide', Module.knocklinePageHide);
});

// The callbacks keep this object's address until the destructor runs, so it must stay where it was
// made.
WebEvents::WebEvents(std::string canvas) : _canvas(std::move(canvas)) {
  const char* target = _canvas.c_str();
  emscripten_set_touchstart_callback(target, this, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(target, this, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(target, this, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(target, this, EM_TRUE, OnTouch);
  emscripten_set_mousedown_callback(target, this, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(target, this, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(target, this, EM_TRUE, OnMouse);
  // Keys and focus are watched on the window, so they arrive without the canvas having the
  // keyboard focus.
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnFocus);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnFocus);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
  knockline_watch_pagehide(this);
}

WebEvents::~WebEvents() {
  // Removes all listeners set through html5.h, not only this object's. The pagehide one was added
  // by plain script and needs its own removal.
  emscripten_html5_remove_all_event_listeners();
  knockline_unwatch_pagehide();
}

void WebEvents::Touch(int eventType, long identifier, double x, double y) {
  const bool down = eventType == EMSCRIPTEN_EVENT_TOUCHSTART;
  const int finger = _fingers.Finger(identifier, down);
  // No slot for this touch, so nothing about it reaches Input.
  if (finger < 0) return;
  const glm::vec2 screen = _mapping.MouseToScreen({float(x), float(y)});
  if (down) {
    // The first finger down leads until it lifts. If a second is still down then, it does not take
    // over; the next finger to land does.
    if (_primaryFinger < 0) {
      _primaryFinger = finger;
      _pressedAt = screen;
    }
    Input::InjectTouchDown(finger, screen);
  } else if (eventType == EMSCRIPTEN_EVENT_TOUCHMOVE) {
    Input::InjectTouchMove(finger, screen);
  } else {  // ended or cancelled: either way the finger is gone
    if (finger == _primaryFinger) {
      _primaryFinger = -1;
      // A cancelled touch is no click, so it opens no link, though Input still gets its release.
      if (eventType == EMSCRIPTEN_EVENT_TOUCHEND) Released(screen);
    }
    Input::InjectTouchUp(finger, screen);
    _fingers.Release(finger);
  }
}

// Runs inside the browser's own event, because browsers tend to block windows opened outside a
// user's gesture.
void WebEvents::Released(glm::vec2 up) {
  if (_links) _links->OpenFromPress(UiEventSystem::LinkOfClick(_pressedAt, up));
}

// A press belongs to the overlay or to the game, and the two flags remember which until the
// release. The game gets no moves while the overlay holds the mouse, and no release for a press it
// never had.
void WebEvents::Mouse(int eventType, int button, double x, double y) {
  const glm::vec2 screen = _mapping.MouseToScreen({float(x), float(y)});
  // Goes first, so the overlay knows the position before a button change reaches it.
  if (_painter) _painter->OverlayPointerMoved(_mapping.ScreenToOverlay(screen));
  if (eventType == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    if (!_overlayHoldsMouse) Input::InjectPointerMove(screen);
    return;
  }
  if (button != 0) return;  // the left button only
  const bool down = eventType == EMSCRIPTEN_EVENT_MOUSEDOWN;
  if (down && _painter && _painter->OverlayWantsPointer()) {
    _overlayHoldsMouse = true;
  } else if (down) {
    _gameHoldsMouse = true;
    _pressedAt = screen;
    Input::InjectPointerDown(screen);
  } else {
    if (_gameHoldsMouse) {
      Released(screen);
      Input::InjectPointerUp(screen);
    }
    _gameHoldsMouse = _overlayHoldsMouse = false;
  }
  // The overlay hears of the button in either case, also when the game took the press.
  if (_painter) _painter->OverlayPointerButton(down);
}

bool WebEvents::Key(bool down, const char* code, bool repeat) {
  if (std::strcmp(code, "F1") == 0) {
    // Holding the key toggles once, as repeats are ignored; they are still kept from the browser.
    if (down && !repeat && _painter) _painter->ToggleDebugPanel();
    return true;
  }
  static constexpr const char* kArrows[] = {"ArrowLeft", "ArrowRight", "ArrowDown", "ArrowUp"};
  for (std::size_t arrow = 0; arrow < std::size(kArrows); ++arrow) {
    if (std::strcmp(code, kArrows[arrow]) != 0) continue;
    // The index is cast straight to the enum, so the names above must stay in the enum's order.
    _arrows.Set(static_cast<ArrowKeys::Arrow>(arrow), down);
    return true;  // no scrolling the page
  }
  return false;  // the browser's own keys (reload, devtools) still work
}

void WebEvents::Focus(bool focused) { Application::NotifyFocus(focused); }

void WebEvents::Visible(bool visible) {
  // Hiding a page can bring both visibilitychange and pagehide; the second finds the state already
  // set and neither pauses nor flushes again.
  if (_paused == !visible) return;
  _paused = !visible;
  Application::NotifyPause(_paused);
  // The pause save was written outside a frame: store it now, the tab may be closing.
  WebStorage::Flush();
}

}  // namespace engine
