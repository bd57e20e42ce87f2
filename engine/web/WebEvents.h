#pragma once

#include <string>

#include "engine/input/ArrowKeys.h"
#include "engine/input/FingerSlots.h"
#include "engine/window/PointerMapping.h"

namespace engine {

class WebLinks;
class WindowPainter;

// The page's events into the engine's: the canvas' touches (every finger, each in its own slot;
// handled, so the browser emulates no mouse and neither scrolls nor zooms) and mouse into
// Input's injection in screen pixels, the arrow keys into Input's axis, F1 to the debug panel,
// the window's focus and blur into Application's focus stream and the page's visibility into
// its pause stream, pagehide as hidden (the profile saves on pause; the store is flushed right
// after, so a page being closed keeps the pause save). The mouse also reaches the overlay; a
// press while the overlay wants the pointer is the overlay's alone. The primary pointer's
// release opens, in its own event, the outside link its click will open.
// Registers its callbacks when made, drops them when destroyed.
class WebEvents {
 public:
  explicit WebEvents(std::string canvas);
  ~WebEvents();
  WebEvents(const WebEvents&) = delete;
  WebEvents& operator=(const WebEvents&) = delete;

  void SetMapping(const PointerMapping& mapping) { _mapping = mapping; }
  void SetPainter(WindowPainter* painter) { _painter = painter; }
  void SetLinks(WebLinks* links) { _links = links; }

  // Called back by the browser (public for the C callbacks).
  void Touch(int eventType, long identifier, double x, double y);
  void Mouse(int eventType, int button, double x, double y);
  bool Key(bool down, const char* code, bool repeat);
  void Focus(bool focused);
  void Visible(bool visible);

 private:
  std::string _canvas;
  PointerMapping _mapping;
  void Released(glm::vec2 up);

  WindowPainter* _painter = nullptr;
  WebLinks* _links = nullptr;
  FingerSlots _fingers;
  int _primaryFinger = -1;    // the finger the UI follows, -1 while none is down
  glm::vec2 _pressedAt{0.f};  // where the primary pointer went down, screen pixels
  bool _gameHoldsMouse = false;
  bool _overlayHoldsMouse = false;
  bool _paused = false;
  ArrowKeys _arrows;
};

}  // namespace engine
