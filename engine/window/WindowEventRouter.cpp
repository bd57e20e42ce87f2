/*
 * Sorts SDL events one at a time: pointer and touch input is injected into Input at once, arrow
 * keys are kept in _arrows, pause and focus changes go to Application, and the rest (quit, resize,
 * debug panel, overlay pointer) goes back to the caller in the RoutedEvent. The pause flag, the
 * two mouse-holder flags and the finger table outlast a call, so events have to be routed in the
 * order they arrive.
 */
#include "engine/window/WindowEventRouter.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace engine {

RoutedEvent WindowEventRouter::Route(const SDL_Event& event, bool overlayWantsPointer) {
  RoutedEvent routed;
  switch (event.type) {
    case SDL_QUIT:
      routed.quit = true;
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      RouteMouse(event, overlayWantsPointer, routed);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      RouteFinger(event);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      RouteKey(event, routed);
      break;
    case SDL_WINDOWEVENT:
      RouteWindow(event, routed);
      break;
    case SDL_APP_WILLENTERBACKGROUND:  // phones and browsers: the app leaves the screen
      // Minimizing the window sets the same flag, so both events in a row give one pause notice;
      // the assignment also passes on the new value.
      if (!_paused) Application::NotifyPause(_paused = true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      if (_paused) Application::NotifyPause(_paused = false);
      break;
    default:
      break;
  }
  return routed;
}

void WindowEventRouter::RouteMouse(const SDL_Event& event, bool overlayWantsPointer,
                                   RoutedEvent& routed) {
  const bool motion = event.type == SDL_MOUSEMOTION;
  const Uint32 which = motion ? event.motion.which : event.button.which;
  const glm::vec2 point = motion ? glm::vec2(event.motion.x, event.motion.y)
                                 : glm::vec2(event.button.x, event.button.y);
  const glm::vec2 screen = _mapping.MouseToScreen(point);
  routed.overlayMoved = true;
  // With 800x600 points on a 1600x1200 drawable, point (100, 50) becomes screen (200, 1099), and
  // the overlay gets (200, 100).
  routed.overlayPosition = _mapping.ScreenToOverlay(screen);
  // SDL repeats every touch as a mouse event too; the fingers already reached the game.
  const bool fromTouch = which == SDL_TOUCH_MOUSEID;
  if (motion) {
    if (!fromTouch && !_overlayHoldsMouse) Input::InjectPointerMove(screen);
    return;
  }
  if (event.button.button != SDL_BUTTON_LEFT) return;
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  if (down) {
    // A touch's mouse copy counts as the overlay's press, so its drag and release do not reach the
    // game a second time.
    if (overlayWantsPointer || fromTouch) {
      _overlayHoldsMouse = true;
    } else {
      _gameHoldsMouse = true;
      Input::InjectPointerDown(screen);
    }
    routed.overlayButton = true;
    routed.overlayDown = true;
    return;
  }
  // The release follows its press and not overlayWantsPointer: a drag begun in the game ends there
  // even when let go over the overlay.
  if (_gameHoldsMouse) Input::InjectPointerUp(screen);
  _gameHoldsMouse = false;
  _overlayHoldsMouse = false;
  routed.overlayButton = true;
  routed.overlayDown = false;
}

void WindowEventRouter::RouteFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  const int engineFinger = _fingers.Finger(finger.fingerId, event.type == SDL_FINGERDOWN);
  // A negative index means the finger has no slot, and its event is dropped before anything is
  // injected.
  if (engineFinger < 0) return;
  const glm::vec2 screen = _mapping.FingerToScreen({finger.x, finger.y});
  if (event.type == SDL_FINGERDOWN) {
    Input::InjectTouchDown(engineFinger, screen);
  } else if (event.type == SDL_FINGERMOTION) {
    Input::InjectTouchMove(engineFinger, screen);
  } else {
    Input::InjectTouchUp(engineFinger, screen);
    // The slot is given up only after the touch-up has gone out under its index.
    _fingers.Release(engineFinger);
  }
}

void WindowEventRouter::RouteKey(const SDL_Event& event, RoutedEvent& routed) {
  const bool down = event.type == SDL_KEYDOWN;
  const SDL_Keycode key = event.key.keysym.sym;
  if (key == SDLK_F1) {
    // Repeats from a held key are left out, so one press toggles once.
    routed.toggleDebugPanel = down && event.key.repeat == 0;
    return;
  }
  switch (key) {
    case SDLK_LEFT:
      return _arrows.Set(ArrowKeys::kLeft, down);
    case SDLK_RIGHT:
      return _arrows.Set(ArrowKeys::kRight, down);
    case SDLK_DOWN:
      return _arrows.Set(ArrowKeys::kDown, down);
    case SDLK_UP:
      return _arrows.Set(ArrowKeys::kUp, down);
    default:
      return;
  }
}

void WindowEventRouter::RouteWindow(const SDL_Event& event, RoutedEvent& routed) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      routed.quit = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      routed.resized = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      Application::NotifyFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Application::NotifyFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      if (!_paused) Application::NotifyPause(_paused = true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      if (_paused) Application::NotifyPause(_paused = false);
      break;
    default:
      break;
  }
}

}  // namespace engine
