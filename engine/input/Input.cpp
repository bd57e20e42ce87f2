/*
 * Collects injected events in a queue and turns them into one picture of fingers, pointer and axis
 * per frame. The injection calls go through Queue, which drops non-finite values and tells the
 * observer; injecting alone changes nothing the game reads until State::Poll runs in the frame
 * loop's Input slot. Poll first clears out last frame's lifted fingers and edges, then applies the
 * queue in order, and lets the joysticks follow last, once the touches are settled.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/EngineServices.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/StaticService.h"
#include "engine/input/FloatingJoystick.h"

namespace engine {
namespace {

using Event = InputEvent;
using EventKind = InputEvent::Kind;

constexpr int kNoFinger = -1;

struct State {
  static constexpr ServiceKey kService = kEngineServices.Key("Input");
  std::vector<Event> pending;  // injected since the last poll; keeps its capacity
  std::array<Touch, Input::kMaxTouches> touches{};
  int touchCount = 0;
  // Stays set after that finger lifts, so ask PrimaryHeld() whether it is still down.
  int primaryFinger = kNoFinger;
  bool pointerDown = false;
  bool pointerHeld = false;
  bool pointerUp = false;
  glm::vec2 pointerPosition{0.f};
  glm::vec2 axis{0.f};
  std::function<void(const InputEvent&)> observer;
  Subscription pollHook;

  State() {
    pending.reserve(64);
    pollHook = FrameLoop::AddHook(FrameSlot::Input, [](float) { Poll(); });
  }

  // pollHook is left alone so polling goes on; old entries stay in touches, but a touchCount of 0
  // hides them.
  void Reset() {
    pending.clear();
    touchCount = 0;
    primaryFinger = kNoFinger;
    pointerDown = pointerHeld = pointerUp = false;
    pointerPosition = glm::vec2(0.f);
    axis = glm::vec2(0.f);
    observer = nullptr;
  }

  Touch* Find(int fingerId) {
    for (int i = 0; i < touchCount; ++i)
      if (touches[i].fingerId == fingerId) return &touches[i];
    return nullptr;
  }

  bool PrimaryHeld() {
    const Touch* primary = primaryFinger == kNoFinger ? nullptr : Find(primaryFinger);
    return primary && primary->held;
  }

  bool AnyHeld() const {
    for (int i = 0; i < touchCount; ++i)
      if (touches[i].held) return true;
    return false;
  }

  // Keeps the order of the remaining fingers.
  template <class Pred>
  void RemoveTouches(Pred remove) {
    // Compacts in place: kept never passes i, so no unread touch is overwritten. Removing B from
    // A, B, C leaves A, C and a count of 2.
    int kept = 0;
    for (int i = 0; i < touchCount; ++i)
      if (!remove(touches[i])) touches[kept++] = touches[i];
    touchCount = kept;
  }

  void Press(Touch& touch, glm::vec2 position) {
    // A second down without an up first ends the old hold at its last position, so the touch reads
    // as both released and pressed this frame.
    if (touch.held) Release(touch, touch.position);
    touch.pressed = touch.held = true;
    touch.position = touch.startPosition = position;
    // held is already set, so a primary pressing again keeps its role. If fingers 1 and 2 are down
    // and 1 lifts, 2 is not promoted; the next finger to go down is.
    if (!PrimaryHeld()) primaryFinger = touch.fingerId;
    if (touch.fingerId == primaryFinger) {
      pointerDown = true;
      pointerPosition = position;
    }
  }

  void Release(Touch& touch, glm::vec2 position) {
    touch.held = false;
    touch.released = true;
    touch.position = position;
    if (touch.fingerId == primaryFinger) {
      pointerUp = true;
      pointerPosition = position;
    }
  }

  void Apply(const Event& e) {
    Touch* touch = Find(e.fingerId);
    switch (e.kind) {
      case EventKind::Down:
        if (!touch) {
          // Touches are removed only at the start of a poll, so fingers lifted earlier in this
          // queue still count towards the limit.
          if (touchCount == Input::kMaxTouches) return;
          if (!Input::MultiTouchEnabled() && AnyHeld()) return;
          touch = &touches[touchCount++];
          *touch = Touch{.fingerId = e.fingerId};
        }
        Press(*touch, e.value);
        return;
      case EventKind::Move:
        if (touch && touch->held) {
          touch->position = e.value;
          if (e.fingerId == primaryFinger) pointerPosition = e.value;
        } else if (e.fingerId == Input::kPointerFinger && !PrimaryHeld()) {
          pointerPosition = e.value;
        }
        return;
      case EventKind::Up:
        if (touch && touch->held) Release(*touch, e.value);
        return;
      case EventKind::Axis:
        axis = glm::clamp(e.value, glm::vec2(-1.f), glm::vec2(1.f));
        return;
    }
  }

  static void Poll();
};

State& S() { return StaticService<State>::Get(); }

void State::Poll() {
  State& s = S();
  // Fingers that came up last frame leave the list; with multi-touch off only the primary
  // finger may stay.
  const bool multiTouch = Input::MultiTouchEnabled();
  s.RemoveTouches(
      [&](const Touch& t) { return !t.held || (!multiTouch && t.fingerId != s.primaryFinger); });
  for (int i = 0; i < s.touchCount; ++i) s.touches[i].pressed = s.touches[i].released = false;
  s.pointerDown = s.pointerUp = false;

  for (const Event& e : s.pending) s.Apply(e);
  s.pending.clear();
  // Read after the whole queue: a tap that goes down and up between two polls gives pointerDown
  // and pointerUp, but not pointerHeld.
  s.pointerHeld = s.PrimaryHeld();

  FloatingJoystick::FollowInput();
}

bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The observer hears an event once it is queued, even one that Apply later ignores, such as an
// eleventh finger's down.
void Queue(EventKind kind, int fingerId, glm::vec2 value, const char* call) {
  if (!Finite(value)) {
    Log::Warning(std::string("Input:: ") + call + " dropped: the value is not a finite number");
    return;
  }
  State& s = S();
  s.pending.push_back(Event{kind, fingerId, value});
  if (s.observer) s.observer(s.pending.back());
}

}  // namespace

bool Input::PointerDown() { return S().pointerDown; }
bool Input::PointerHeld() { return S().pointerHeld; }
bool Input::PointerUp() { return S().pointerUp; }
glm::vec2 Input::PointerPosition() { return S().pointerPosition; }

void Input::InjectPointerDown(glm::vec2 position) { InjectTouchDown(kPointerFinger, position); }
void Input::InjectPointerMove(glm::vec2 position) { InjectTouchMove(kPointerFinger, position); }
void Input::InjectPointerUp(glm::vec2 position) { InjectTouchUp(kPointerFinger, position); }

void Input::InjectTouchDown(int fingerId, glm::vec2 position) {
  Queue(EventKind::Down, fingerId, position, "InjectTouchDown");
}
void Input::InjectTouchMove(int fingerId, glm::vec2 position) {
  Queue(EventKind::Move, fingerId, position, "InjectTouchMove");
}
void Input::InjectTouchUp(int fingerId, glm::vec2 position) {
  Queue(EventKind::Up, fingerId, position, "InjectTouchUp");
}
void Input::InjectAxis(glm::vec2 value) { Queue(EventKind::Axis, 0, value, "InjectAxis"); }

int Input::TouchCount() { return S().touchCount; }

// The reference is to a slot that later polls reuse for other fingers; copy the Touch to keep it.
const Touch& Input::GetTouch(int index) {
  State& s = S();
  if (index < 0 || index >= s.touchCount)
    throw std::out_of_range("Input::GetTouch: index " + std::to_string(index) + " with " +
                            std::to_string(s.touchCount) + " touches");
  return s.touches[static_cast<std::size_t>(index)];
}

glm::vec2 Input::Axis() { return S().axis; }

// One switch for the whole application: the Application's, so the two never disagree.
bool Input::MultiTouchEnabled() { return Application::MultiTouchEnabled(); }
void Input::SetMultiTouchEnabled(bool enabled) { Application::SetMultiTouchEnabled(enabled); }

void Input::ResetInputAxes() {
  State& s = S();
  for (const Event& e : s.pending) {
    if (e.kind != EventKind::Up) continue;
    // held is cleared directly because Release would also raise the released and pointerUp edges;
    // the next poll removes the touch as not held. A queued down for a new finger is simply lost,
    // so its later up finds no touch and is ignored.
    if (Touch* touch = s.Find(e.fingerId)) touch->held = false;
  }
  s.pending.clear();
  for (int i = 0; i < s.touchCount; ++i) s.touches[i].pressed = s.touches[i].released = false;
  s.pointerDown = s.pointerUp = false;
  s.pointerHeld = s.PrimaryHeld();
  s.axis = glm::vec2(0.f);
}

// Going through the public calls keeps the finite check and the observer in play, so replayed
// events are also heard by a recording that is running.
void Input::Inject(const InputEvent& event) {
  switch (event.kind) {
    case EventKind::Down:
      return InjectTouchDown(event.fingerId, event.value);
    case EventKind::Move:
      return InjectTouchMove(event.fingerId, event.value);
    case EventKind::Up:
      return InjectTouchUp(event.fingerId, event.value);
    case EventKind::Axis:
      return InjectAxis(event.value);
  }
}

// An empty function turns observing off, since Queue tests it before calling.
void Input::SetInjectionObserver(std::function<void(const InputEvent&)> observer) {
  S().observer = std::move(observer);
}

void Input::Reset() { S().Reset(); }

}  // namespace engine
