#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Screen.h"

namespace engine {

// The logic of an on-screen joystick that floats: it appears where a finger goes down inside
// its area, its handle follows that finger up to the radius, and it hides when the finger comes
// up. Drawing is the UI's job; it reads the shown state, the centre and the handle below.
// Joysticks follow the fingers at the frame's input poll, so every later phase of the frame
// (the physics steps included) reads this frame's direction. Screen pixels throughout. It is
// shown whole inside its show area, so it never covers what lies around that area: a finger
// that goes down near the area's edge sees the ring drawn a radius inside it, the handle moved
// as the finger moves; the direction is read from where the finger went down all the same.
class FloatingJoystick final : public Component {
 public:
  struct Settings {
    Screen::Rect area{};    // where a finger may summon it; empty: the whole screen
    Screen::Rect showArea{};  // where it is drawn; empty: the whole screen
    float radius = 150.f;   // pixels; greater than 0
    // Above 0: the radius is this fraction of the screen's short side instead, followed as the
    // screen changes, so the joystick takes the same share of a phone, a tablet or a window.
    float radiusOfShortSide = 0.f;
    float deadZone = 0.1f;  // fraction of the radius read as no direction; [0, 1)
  };

  FloatingJoystick() = default;
  explicit FloatingJoystick(Settings settings) : _settings(settings) {}

  // Shown while a finger holds it (a floating joystick is hidden otherwise).
  bool IsShown() const { return _held; }
  bool IsHeld() const { return _held; }
  glm::vec2 Centre() const { return _centre; }          // where the finger went down
  glm::vec2 HandlePosition() const { return _handle; }  // the finger, clamped to the radius
  // Where it is drawn: the centre kept a radius inside the show area, the handle as far from it
  // as the handle is from the centre.
  glm::vec2 ShownCentre() const { return CentreFor(_centre); }
  glm::vec2 ShownHandle() const { return ShownCentre() + (_handle - _centre); }

  // x to the right, y up, each in [-1, 1], length at most 1. Zero inside the dead zone; beyond
  // it the length grows from 0 at the dead zone's edge to 1 at the radius, so the response has
  // no jump. While no finger holds the joystick it is Input::Axis() (the arrow keys).
  glm::vec2 Direction() const;

  float Radius() const;  // pixels
  void SetRadius(float pixels);  // fixed in pixels from now on
  float DeadZone() const { return _settings.deadZone; }
  void SetDeadZone(float fraction);
  Screen::Rect Area() const { return _settings.area; }
  void SetArea(Screen::Rect area) { _settings.area = area; }
  bool AreaContains(glm::vec2 point) const;  // the empty area covers the current screen
  Screen::Rect ShowArea() const { return _settings.showArea; }
  void SetShowArea(Screen::Rect area) { _settings.showArea = area; }
  // Where a ring centred at `point` is drawn: kept a radius inside the show area (on its middle
  // line across a side shorter than the ring).
  glm::vec2 CentreFor(glm::vec2 point) const;

  // Input's poll only: every enabled joystick follows this frame's fingers.
  static void FollowInput();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Follow();
  void Hide();
  void Validate(float radius, float deadZone) const;


  Settings _settings;
  int _fingerId = 0;
  bool _held = false;
  glm::vec2 _centre{0.f};
  glm::vec2 _handle{0.f};
};

}  // namespace engine
