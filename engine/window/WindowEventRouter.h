#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/input/ArrowKeys.h"
#include "engine/input/FingerSlots.h"
#include "engine/window/PointerMapping.h"

namespace engine {

// What the host does after an event the router could not finish alone.
struct RoutedEvent {
  bool quit = false;               // the window was closed or the process asked to end
  bool resized = false;            // read the drawable's size again
  bool toggleDebugPanel = false;   // F1
  bool overlayMoved = false;       // the overlay's pointer moved: overlayPosition holds it
  bool overlayButton = false;      // the overlay's button changed: overlayDown holds it
  glm::vec2 overlayPosition{0.f};  // drawable pixels, origin top-left
  bool overlayDown = false;
};

// Turns SDL's events into the engine's: the mouse and fingers into Input's injection (screen
// pixels), arrow keys into Input's axis, focus and minimising into Application's focus and
// pause streams. The mouse also goes to the overlay (the debug panel); a press that goes down
// while the overlay wants the pointer is the overlay's alone, with its drag and release.
class WindowEventRouter {
 public:
  void SetMapping(const PointerMapping& mapping) { _mapping = mapping; }

  // `overlayWantsPointer`: whether the overlay would take a press now.
  RoutedEvent Route(const SDL_Event& event, bool overlayWantsPointer);

 private:
  void RouteMouse(const SDL_Event& event, bool overlayWantsPointer, RoutedEvent& routed);
  void RouteFinger(const SDL_Event& event);
  void RouteKey(const SDL_Event& event, RoutedEvent& routed);
  void RouteWindow(const SDL_Event& event, RoutedEvent& routed);

  PointerMapping _mapping;
  bool _gameHoldsMouse = false;
  bool _overlayHoldsMouse = false;
  bool _paused = false;
  ArrowKeys _arrows;
  FingerSlots _fingers;
};

}  // namespace engine
